/*
 * Drives the battle tab from the choice of a map to the run and back. The arrows go through the
 * map carousel, which moves the wave controller's `waveType`, and the buttons are then set from
 * that map and the save. New and Continue both pass through TryStartLevel, which takes the energy
 * and triggers LevelStart; OnLevelStart answers by swapping the menu for the HUD, and the press
 * goes on to set up the backpack, level and wave controllers. LevelEnd takes the way back,
 * clearing the battlefield before the menu is shown.
 */
#include "screens/menu/battle/panel_battle_window.h"

#include "battle/run/level_controller.h"
#include "battle/run/wave_controller.h"
#include "data/backpack_controller.h"
#include "data/config/config_controller.h"
#include "data/config/wave_config_time.h"
#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_response.h"
#include "screens/menu/battle/panel_main_back_ground.h"
#include "screens/menu/panel_game_main_window.h"
#include "screens/menu/tip_controller.h"
#include "screens/run/panel_game.h"
#include "services/analytics/event_mgr.h"
#include "ui/ui_manager.h"

REGISTER_COMPONENT(Panel_BattleWindow);

namespace {

// New and continued runs cost the same, so a balance of 30 pays for six starts.
constexpr int kEnergyPerRun = 5;

}  // namespace

Ref<Panel_BattleWindow> Panel_BattleWindow::instance() { return WorldLocal<Ref<Panel_BattleWindow>>(); }

void Panel_BattleWindow::Describe(Fields& fields) {
  fields("selfCanvas", selfCanvas);
  fields("newGameButton", newGameButton);
  fields("continueGameButton", continueGameButton);
  fields("leftBtn", leftBtn);
  fields("rightBtn", rightBtn);
  fields("panel_Main_BackGround", panel_Main_BackGround);
  fields("initWeapon_continue", initWeapon_continue);
}

void Panel_BattleWindow::PanelInit() {
  // instance() hands out what is stored here, so PanelInit has to run before anyone asks for it.
  WorldLocal<Ref<Panel_BattleWindow>>() = this;
  leftBtn->onClick.Add(this, &Panel_BattleWindow::OnClickLeftBtn);
  rightBtn->onClick.Add(this, &Panel_BattleWindow::OnClickRightBtn);
  // The level events are bound once here rather than on show, so they are answered even while
  // another tab is selected.
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::LevelStart, this,
                                        &Panel_BattleWindow::OnLevelStart);
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::LevelEnd, this, &Panel_BattleWindow::OnLevelEnd);
  continueGameButton->onClick.Add(this, &Panel_BattleWindow::OnClickContinueGame);
  newGameButton->onClick.Add(this, &Panel_BattleWindow::OnClickNewGame);
}

void Panel_BattleWindow::OnBeforeShow() {
  // The carousel has to find its position first, since RefreshLevelBtnState asks it whether an
  // arrow has anywhere left to go.
  panel_Main_BackGround->RefreshByPlayerRecord();
  RefreshLevelBtnState();
  ClearBattlefield();
  EventMgr::SendBtnClickEvent(BtnClickType::Page_Battle);
}

void Panel_BattleWindow::ClearBattlefield() {
  WaveController::Instance()->ExitWave();
  GameResponse::Get().AllObjectRecycle();
  GameResponse::Get().Monster_SetDeath();
  UIManager::Instance()->HideWindow<Panel_Game>();
}

void Panel_BattleWindow::SortAbove(UICanvas& canvas) const {
  canvas.sortingOrder = selfCanvas->sortingOrder + 1;
}

// Choosing a map

void Panel_BattleWindow::RefreshLevelBtnState() {
  const WaveType map = WaveController::Instance()->waveType;
  const bool isUnlocked = GameSaveController::Instance()->IsUnLockBigLevel(map);
  leftBtn->node().SetActive(!panel_Main_BackGround->IsLeftMax());
  rightBtn->node().SetActive(!panel_Main_BackGround->IsRightMax());
  // A locked map offers neither button, even if the save holds a run on it.
  continueGameButton->node().SetActive(isUnlocked && CanContinue(map));
  newGameButton->node().SetActive(isUnlocked);
}

bool Panel_BattleWindow::CanContinue(WaveType map) {
  const GameData& profile = GameSaveController::Instance()->GData();
  const int totalTime = ConfigController::Instance()->GetWaveConfig_Time()->WaveConfigsDic[map].totalTime;
  // The save holds one run, which must be on this map, begun and not yet over. With a totalTime of
  // 600, a WaveSecond of 1 to 599 can be continued, while 0 and 600 cannot.
  return profile.WaveType == map && profile.WaveSecond != 0 && profile.WaveSecond < totalTime;
}

void Panel_BattleWindow::OnClickLeftBtn() {
  panel_Main_BackGround->OnClickLeft();
  RefreshLevelBtnState();
}

void Panel_BattleWindow::OnClickRightBtn() {
  panel_Main_BackGround->OnClickRight();
  RefreshLevelBtnState();
}

// Starting and ending a run

bool Panel_BattleWindow::TryStartLevel() {
  GameSaveController& save = *GameSaveController::Instance();
  // A balance of 4 is refused with nothing changed; one of 5 goes through and leaves 0.
  if (save.Power() < kEnergyPerRun) {
    TipController::ShowMessage("Insufficient energy");
    return false;
  }
  save.AddPower(-kEnergyPerRun);
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::LevelStart);
  return true;
}

void Panel_BattleWindow::OnClickNewGame() {
  if (!TryStartLevel()) return;
  // The reset comes first and SetInitWeapon last, since a reset after it could take the starting
  // weapon away again.
  BackPackController::Instance()->ResetBackPack();
  LevelController::Instance()->DataReset();
  WaveController::Instance()->NewGame();
  BackPackController::Instance()->SetInitWeapon(initWeapon_continue);
}

void Panel_BattleWindow::OnClickContinueGame() {
  if (!TryStartLevel()) return;
  BackPackController::Instance()->BackPackLoad();
  WaveController::Instance()->ContinueGame();
  LevelController::Instance()->LoadData();
}

void Panel_BattleWindow::OnLevelStart() {
  UIManager::Instance()->ShowWindow<Panel_Game>();
  UIManager::Instance()->HideWindow<Panel_GameMainWindow>();
  GameResponse::Get().OnLoadMap(WaveController::Instance()->waveType);
}

void Panel_BattleWindow::OnLevelEnd() {
  // The menu comes back on the tab that it was left on, which need not be this one: the run ends here
  // whichever it is, or its clock would go on behind the menu and end the saved run there.
  ClearBattlefield();
  UIManager::Instance()->ShowWindow<Panel_GameMainWindow>();
  GameResponse::Get().OnLoadMap(WaveController::Instance()->waveType);
}
