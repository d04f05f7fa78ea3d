/*
 * Takes the run's gold and kills afresh before each showing, and its one button moves on to the
 * next wave. Unlike Panel_Finish it neither holds the game through ExitGameHelper nor recycles
 * objects before NextWave.
 */
#include "screens/run/panel_finish_victory.h"

#include "battle/run/game_playing_data_controller.h"
#include "battle/run/wave_controller.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "screens/run/ad_offers.h"

REGISTER_WINDOW(Panel_Finish_Victory, "UI/Prefabs/Panel_Finish_Victory/Panel_Finish_Victory");

void Panel_Finish_Victory::Describe(Fields& fields) {
  AnimatedRunPopup::Describe(fields);
  fields("nextLevelButton", nextLevelButton);
  tallies.Describe(fields);
}

void Panel_Finish_Victory::OnInit() {
  nextLevelButton->onClick.Add(this, &Panel_Finish_Victory::OnClickNext);
}

void Panel_Finish_Victory::OnBeforeShow(const WindowData&) {
  const GamePlayingDataController& run = *GamePlayingDataController::Instance();
  SetData(run.GoldValue(), run.KillValue());
}

void Panel_Finish_Victory::OnClickNext() {
  WaveController::Instance()->NextWave();
  // The window is told to hide before the interstitial is offered.
  Hide();
  OfferInterstitial();
}
