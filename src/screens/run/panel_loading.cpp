/*
 * Moves the bar towards the latest percentage with one tween and fades the window out with
 * another. SetPercent and ExitAnimation both take their timing from SecondsToFill, so the fade
 * waits for the bar to catch up.
 */
#include "screens/run/panel_loading.h"

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

REGISTER_WINDOW(Panel_Loading, "UI/Prefabs/Panel_Loading/Panel_Loading");

namespace {

// In real seconds.
constexpr float kSecondsForTheWholeBar = 0.5f;
constexpr float kFullBarSeconds = 0.15f;  // the full bar is seen before the fade
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void Panel_Loading::Describe(Fields& fields) {
  fields("loadingBar", loadingBar);
  fields("group", group);
}

void Panel_Loading::OnBeforeShow(const WindowData&) {
  // An exit fade that is still running would pull alpha down again after the reset.
  fading.Discard();
  group->alpha = 1;
  group->blocks = true;
  filling.Discard();
  loadingBar->fill = percent = 0;
}

void Panel_Loading::SetPercent(float v) {
  percent = v;
  filling.Discard();
  // Later runs load unseen, behind the battle.
  if (!IsShown()) {
    loadingBar->fill = v;
    return;
  }
  filling = TweenMember(*loadingBar, &UIImage::fill, v, SecondsToFill()).WithEase(Ease::Linear).InRealTime();
}

float Panel_Loading::SecondsToFill() const {
  // A bar at 0.2 that heads for 0.8 needs 0.6 * 0.5 = 0.3 seconds.
  return std::abs(percent - loadingBar->fill) * kSecondsForTheWholeBar;
}

void Panel_Loading::ExitAnimation(const WindowData&, UIAction onComplete) {
  group->blocks = false;
  fading = Tween::Sequence(*this)
               .InRealTime()
               .ThenWait(SecondsToFill() + kFullBarSeconds)
               .Then(TweenMember(*group, &UIGroup::alpha, 0, kFadeSeconds))
               .OnComplete(std::move(onComplete));
}
