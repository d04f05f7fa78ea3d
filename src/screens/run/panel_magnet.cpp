/*
 * Registers with ExitGameHelper when it is shown and withdraws in OnAfterHide, so both the hide
 * button and a granted magnet end the stop the same way. MagnetActive hands GrantMagnet to
 * OfferVideo as a callback and changes nothing in the run itself. The grant then touches the HUD,
 * the run's data and the hero before it hides the window.
 */
#include "screens/run/panel_magnet.h"

#include "battle/player/player_controller.h"
#include "battle/run/game_playing_data_controller.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/routines/exit_game_helper.h"
#include "screens/run/ad_offers.h"
#include "screens/run/panel_game.h"
#include "services/analytics/event_mgr.h"
#include "ui/ui_manager.h"

REGISTER_WINDOW(Panel_Magnet, "UI/Prefabs/Pop_UpWindow/Panel_Magnet/Panel_Magnet");

void Panel_Magnet::Describe(Fields& fields) {
  AnimatedRunPopup::Describe(fields);
  fields("magnetButton", magnetButton);
  fields("hideButton", hideButton);
}

void Panel_Magnet::OnInit() {
  magnetButton->onClick.Add(this, &Panel_Magnet::MagnetActive);
  hideButton->onClick.Add(this, [this] { Hide(); });
}

void Panel_Magnet::OnBeforeShow(const WindowData&) {
  ExitGameHelper::NoteShown(*this);
  ExitGameHelper::ExitGameBefore(true);
  EventMgr::SendBtnClickEvent(BtnClickType::Battle_Magnet);
}

void Panel_Magnet::OnAfterHide(const WindowData&) { ExitGameHelper::CancleExitGame(this); }

void Panel_Magnet::MagnetActive() {
  OfferVideo(AdVideoSceneName::ExpRecall, *this, [this] { GrantMagnet(); });
}

void Panel_Magnet::GrantMagnet() {
  // The HUD's button goes as well, so that the magnet is not offered from there again.
  UIManager::Instance()->GetWindow<Panel_Game>()->HideMagnetButton();
  GamePlayingDataController::Instance()->isWaveMagnet = true;
  PlayerController::APlayerController()->SetExpPickRangeMax();
  Hide();
}
