/*
 * Rebuilds the backpack lists each time it is shown and registers with ExitGameHelper. Either
 * button withdraws that registration and hides the window, but the back button also ends the wave
 * and the level.
 */
#include "screens/run/panel_pause.h"

#include "battle/run/wave_controller.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/events/event_dispatcher.h"
#include "framework/routines/exit_game_helper.h"

REGISTER_WINDOW(Panel_Pause, "UI/Prefabs/Panel_Pause/Panel_Pause");

void Panel_Pause::Describe(Fields& fields) {
  fields("backBtn", backBtn);
  fields("continueBtn", continueBtn);
  backpack.Describe(fields);
}

void Panel_Pause::OnInit() {
  continueBtn->onClick.Add(this, &Panel_Pause::OnClickContinue);
  backBtn->onClick.Add(this, &Panel_Pause::OnClickBack);
}

void Panel_Pause::OnBeforeShow(const WindowData&) {
  backpack.Rebuild();
  ExitGameHelper::NoteShown(*this);
  ExitGameHelper::ExitGameBefore(true);
}

void Panel_Pause::OnClickContinue() {
  ExitGameHelper::CancleExitGame(this);
  Hide();
}

void Panel_Pause::OnClickBack() {
  // There is no hide hook here that does this, so each handler that closes the window has to call
  // it.
  ExitGameHelper::CancleExitGame(this);
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::WaveEnd);
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::LevelEnd);
  // False reports the run as left, not won.
  WaveController::Instance()->ReportFinish(false);
  Hide();
}
