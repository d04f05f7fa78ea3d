#include "screens/run/panel_finish.h"

#include "battle/run/wave_controller.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/events/game_response.h"
#include "framework/routines/exit_game_helper.h"
#include "screens/run/ad_offers.h"

REGISTER_WINDOW(Panel_Finish, "UI/Prefabs/Panel_Finish/Panel_Finish");

void Panel_Finish::Describe(Fields& fields) {
  AnimatedRunPopup::Describe(fields);
  fields("nextLevelButton", nextLevelButton);
  fields("collectButton", collectButton);
  fields("WaveText", WaveText);
  backpack.Describe(fields);
}

void Panel_Finish::OnInit() {
  nextLevelButton->onClick.Add(this, &Panel_Finish::OnClickNext);
  collectButton->onClick.Add(this, &Panel_Finish::OnClickCollect);
}

void Panel_Finish::OnBeforeShow(const WindowData&) {
  backpack.Rebuild();
  WaveText->SetNumber(WaveController::Instance()->WaveNum);
  ExitGameHelper::NoteShown(*this);
  ExitGameHelper::ExitGameBefore(true);
}

void Panel_Finish::OnAfterHide(const WindowData&) { ExitGameHelper::CancleExitGame(this); }

void Panel_Finish::OnClickNext() {
  GameResponse::Get().AllObjectRecycle_OnlyEx();
  WaveController::Instance()->NextWave();
  Hide();
  OfferInterstitial();
}

// The map pays nothing extra on clearing, so there is nothing to collect; the button stays hidden in
// the window's template and a press of it, if it is ever shown, only gets the button's own feedback.
void Panel_Finish::OnClickCollect() {}
