/*
 * Shows the tallies of a lost run and parts the way into a revive by video and a return home.
 * OnBeforeShow sets the buttons from the revives left in the profile, and Revive takes one off
 * after a video. ShowForDeath and OnAfterHide share reopenWhenHidden, which carries a death over
 * the time the window needs to close.
 */
#include "screens/run/panel_fail.h"

#include "battle/run/game_playing_data_controller.h"
#include "battle/run/wave_controller.h"
#include "data/profile/game_save_controller.h"
#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_response.h"
#include "framework/routines/exit_game_helper.h"
#include "screens/run/ad_offers.h"
#include "services/ads/ad_mgr.h"
#include "services/analytics/event_mgr.h"
#include "ui/ui_manager.h"

REGISTER_WINDOW(Panel_Fail, "UI/Prefabs/Panel_Fail/Panel_Fail");

namespace {

// A reference, so the writes below change the profile itself.
GameData& Profile() { return GameSaveController::Instance()->GData(); }

}  // namespace

void Panel_Fail::Describe(Fields& fields) {
  AnimatedRunPopup::Describe(fields);
  fields("backToTheMenuBtn", backToTheMenuBtn);
  fields("reTryBtn", reTryBtn);
  fields("reliveText", reliveText);
  fields("backToTheMenuBtnByNonRelive", backToTheMenuBtnByNonRelive);
  backpack.Describe(fields);
  tallies.Describe(fields);
}

void Panel_Fail::OnInit() {
  reTryBtn->onClick.Add(this, &Panel_Fail::OnClickRetry);
  backToTheMenuBtn->onClick.Add(this, &Panel_Fail::OnClickHome);
  backToTheMenuBtnByNonRelive->onClick.Add(this, &Panel_Fail::OnClickHome);
}

void Panel_Fail::OnBeforeShow(const WindowData&) {
  ExitGameHelper::NoteShown(*this);
  const GamePlayingDataController& run = *GamePlayingDataController::Instance();
  SetData(run.GoldValue(), run.KillValue());

  const int revives = Profile().WatchAd2ReliveCount;
  // With revives left, retry and its home button show; with none, the other home button stands
  // alone. Both home buttons do the same.
  reTryBtn->node().SetActive(revives > 0);
  backToTheMenuBtn->node().SetActive(revives > 0);
  backToTheMenuBtnByNonRelive->node().SetActive(revives <= 0);
  reliveText->SetText(LocalizationMgr::GetString("Retry") + "(" + std::to_string(revives) + ")");
  EventMgr::SendBtnClickEvent(BtnClickType::Battle_Fail);
}

void Panel_Fail::OnAfterShow(const WindowData&) { ExitGameHelper::ExitGameBefore(true); }

void Panel_Fail::OnAfterHide(const WindowData&) {
  ExitGameHelper::CancleExitGame(this);
  // The flag is cleared as it is read, so one death reopens the window once and not after every
  // later hide.
  if (std::exchange(reopenWhenHidden, false)) UIManager::Instance()->ShowWindow<Panel_Fail>();
}

void Panel_Fail::ShowForDeath() {
  UIManager& windows = *UIManager::Instance();
  Panel_Fail* window = windows.GetWindow<Panel_Fail>();
  // Locked but no longer shown means closing. A window that does not exist yet, or is not locked,
  // takes the ordinary way.
  if (window && window->IsLock() && !windows.IsWindowShown<Panel_Fail>()) {
    window->reopenWhenHidden = true;
  } else {
    windows.ShowWindow<Panel_Fail>();
  }
}

// Unlike the other offers, this one counts a click only when a video is ready.
void Panel_Fail::OnClickRetry() {
  // Without a video only the failed click is reported; the window stays open and no revive is
  // spent.
  if (!AdMgr::IsCanPlayVideo()) return EventMgr::SendUserClickVideoFail(AdVideoSceneName::Revive);
  EventMgr::SendUserClickVideoAd(AdVideoSceneName::Revive);
  PlayVideoFor(*this, [this] { Revive(); });
}

void Panel_Fail::Revive() {
  // Spent here, in the video's callback, and not at the click.
  --Profile().WatchAd2ReliveCount;
  WaveController::Instance()->RetryWave();
  GameResponse::Get().AllObjectRecycle();
  GameResponse::Get().Monster_SetDeath();
  Hide();
}

void Panel_Fail::OnClickHome() {
  // The controller and the profile both go back to the first wave before the events go out, so
  // listeners already find the run reset.
  WaveController::Instance()->WaveNum = 1;
  Profile().WaveNum = 1;
  Profile().WaveSecond = 0;
  // Also reaches a Panel_BuffChoose that is still opening, which then closes itself.
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::WaveEnd);
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::LevelEnd);
  OfferInterstitial();
  Hide();
}
