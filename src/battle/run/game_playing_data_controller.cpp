/*
 * Keeps the run's tallies, whose setters also refresh the HUD. They return to zero on LevelStart
 * and LevelEnd but not on WaveStart, so a revival, which raises just WaveStart, keeps them.
 */
#include "battle/run/game_playing_data_controller.h"

#include "battle/battle_windows.h"
#include "battle/player/player_controller.h"
#include "framework/events/event_dispatcher.h"
#include "screens/run/panel_game.h"

REGISTER_COMPONENT(GamePlayingDataController);

void GamePlayingDataController::OnInit() {
  for (EventNameDataBase event : {EventNameDataBase::LevelStart, EventNameDataBase::LevelEnd}) {
    EventDispatcher::Instance()->AddEvent(event, this, &GamePlayingDataController::ResetData);
  }
}

void GamePlayingDataController::SetExvalue(float value) {
  exvalue = value;
  SetUIRecordedData();
}

void GamePlayingDataController::SetGoldValue(int value) {
  goldValue = value;
  SetUIRecordedData();
}

void GamePlayingDataController::SetKillValue(int value) {
  killValue = value;
  SetUIRecordedData();
}

void GamePlayingDataController::ResetData() {
  // The setter redraws the scorecard while gold and kills still hold their old values;
  // ResetRecordedValue below runs once all three are zero.
  SetExvalue(0);
  goldValue = 0;
  killValue = 0;
  isWaveMagnet = false;
  Hud().ResetRecordedValue();
  PlayerController::APlayerController()->SetPickUpRange();
}

void GamePlayingDataController::SetUIRecordedData() { Hud().SetScorecard(); }
