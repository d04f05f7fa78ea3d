/*
 * Starts the game as one long routine, Load, which OnInit sets off. It loads the atlases and
 * tables, checks the install around them, initialises the managers, preloads the windows, and at
 * last opens the menu and swaps the loading screen for the game camera. The steps depend on each
 * other, so their order matters. The yields between them give the loading screen frames in which
 * to redraw, as each block of work holds up the frame it runs in.
 */
#include "battle/startup/game_main.h"

#include "battle/boxes/break_able_item_controller.h"
#include "battle/items/item_controller.h"
#include "battle/player/player_cam_controller.h"
#include "battle/run/battle_controller.h"
#include "battle/run/card_controller.h"
#include "battle/run/level_controller.h"
#include "battle/run/wave_controller.h"
#include "battle/startup/game_enter_loading.h"
#include "battle/startup/install_check.h"
#include "data/backpack_controller.h"
#include "data/config/config_controller.h"
#include "data/profile/game_save_controller.h"
#include "data/text/excel_data_mgr.h"
#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "framework/events/event_dispatcher.h"
#include "framework/helpers/transform_utility.h"
#include "framework/resources/atlas_mgr.h"
#include "framework/sound/kx_music_mgr.h"
#include "screens/menu/panel_fixed_board.h"
#include "screens/menu/panel_game_main_window.h"
#include "screens/menu/panel_main.h"
#include "screens/menu/panel_tip.h"
#include "screens/menu/rank/panel_offline_experience.h"
#include "screens/run/panel_boss_warning.h"
#include "screens/run/panel_buff_choose.h"
#include "screens/run/panel_fail.h"
#include "screens/run/panel_finish.h"
#include "screens/run/panel_game.h"
#include "screens/run/panel_message.h"
#include "screens/run/panel_pause.h"
#include "services/ads/ad_mediation_sdk.h"
#include "services/analytics/event_mgr.h"
#include "services/analytics/unique_event_mgr.h"
#include "ui/effects/ui_camera.h"
#include "ui/ui_manager.h"

REGISTER_COMPONENT(GameMain);

namespace {

constexpr int kFrameRate = 60;
constexpr int kDailyActiveReports = 3;
constexpr float kDailyActiveSeconds = 30;

// The order in which managers are initialised is the order in which they hear each event.
template <class... Managers>
void InitInOrder() {
  (Managers::Instance()->Init(), ...);
}

// The comma fold runs from left to right, so the windows are loaded in the order they are listed.
template <class... Windows>
void PreloadInOrder() {
  (UIManager::Instance()->PreLoadWindow<Windows>(), ...);
}

template <class... Windows>
void ShowInOrder() {
  (UIManager::Instance()->ShowWindow<Windows>(), ...);
}

// The value is a fraction, so 0.7 fills 70 per cent of the bar.
void SetBar(float percent) { GameEnterLoading::Instance()->SetPercent(percent); }

}  // namespace

void GameMain::Describe(Fields& fields) {
  fields("GameLogicTemplate", GameLogicTemplate);
  fields("LoadingTras", LoadingTras);
  fields("LoadingBG", LoadingBG);
}

void GameMain::OnInit() {
  StartRoutine(Load());
  TheWorld().targetFrameRate = kFrameRate;
  Log::SetOutputEnabled(false);
}

Routine GameMain::Load() {
  SetBar(0.1f);
  Routine atlases = AtlasMgr::Instance()->Load();
  // Yielding a routine waits for it to finish, so the atlases are in before anything below runs.
  co_yield atlases;
  // A damaged install stops here and once the tables are in, naming the file, before the profile is read.
  // By now the log is off, so the line that names it is the only one.
  InstallCheck install;
  install.CheckFiles();

  SetBar(0.2f);
  Routine tables = ConfigController::Instance()->Load();
  co_yield tables;
  // Needs the same `install` object as the file check, which gathered the text keys that the table
  // rules ask for, and needs the tables loaded just above.
  install.CheckTables();

  SetBar(0.5f);
  co_yield NextFrame();

  // EventDispatcher belongs in this early group because later managers, such as
  // BackPackController, add their handlers to it as they are initialised.
  InitInOrder<GameSaveController, EventDispatcher, UniqueEventMgr, ExcelDataMgr>();
  LocalizationMgr::CheckSystemLanguage(true);
  InitInOrder<WaveController>();
  co_yield NextFrame();

  PreloadInOrder<Panel_Game, Panel_Finish, Panel_Pause, Panel_Message, Panel_Main, Panel_BuffChoose,
                 Panel_Fail, Panel_Tip, Panel_FixedBoard, Panel_GameMainWindow, Panel_OfflineExperience,
                 Panel_BossWarning>();
  InitInOrder<CardController, ItemController, LevelController>();
  SetBar(0.7f);
  co_yield NextFrame();

  InitInOrder<KXMusicMgr, BreakAbleItemController>();
  // Has to wait until both the profile and KXMusicMgr are initialised.
  GameSaveController::Instance()->ProcessMusicSetting();
  // For now this is the loading screen's camera; the end of this routine replaces it.
  TransformUtility::Get().ScenceCamera = Camera::Main();
  TransformUtility::Get().CanvasCamera = UIManager::Instance()->uiCamera()->currentCamera();
  co_yield NextFrame();

  SetBar(0.9f);
  ADMediation_SDK::Instance()->InitSDKManager();
  // Started alongside and not waited for: its three waits of 30 seconds would otherwise hold up
  // loading for 90.
  StartRoutine(sendDAUEvent());
  co_yield NextFrame();

  ShowInOrder<Panel_Message, Panel_FixedBoard, Panel_GameMainWindow>();
  StartGameLogic();
  // Follows StartGameLogic because the backpack reaches the weapon slots through BattleController,
  // which is initialised there. It also makes the backpack hear the end of a wave after the
  // managers above.
  InitInOrder<BackPackController>();
  co_yield NextFrame();

  // The full bar gets a frame on screen before the loading screen is hidden.
  SetBar(1);
  co_yield NextFrame();

  LoadingTras->SetActive(false);
  LoadingBG->SetActive(false);
  PlayerCamController::Instance()->mGameCamera->SetEnabled(true);
  // The loading screen's camera has gone with it.
  TransformUtility::Get().ScenceCamera = Camera::Main();
}

void GameMain::StartGameLogic() {
  InitInOrder<BattleController>();
  BattleController::Instance()->PlayGameBGM();
  // The battle's objects are cloned only now, when BattleController is initialised.
  GameLogicTemplate->Clone();
}

Routine GameMain::sendDAUEvent() {
  // The first report goes out at once, the others after 30 and 60 seconds.
  for (int i = 0; i < kDailyActiveReports; ++i) {
    EventMgr::SendDAUEvent();
    co_yield Seconds(kDailyActiveSeconds);
  }
}
