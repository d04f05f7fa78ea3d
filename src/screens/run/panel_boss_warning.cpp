/*
 * Builds the blinking once, at the first warning, and replays it for later ones; its completion
 * hides the window.
 */
#include "screens/run/panel_boss_warning.h"

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

REGISTER_WINDOW(Panel_BossWarning, "UI/Prefabs/Panel_BossWarning/Panel_BossWarning");

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void Panel_BossWarning::Describe(Fields& fields) { fields("bg", bg); }

void Panel_BossWarning::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Normal;
  property.bgMaskMode = UIWindowBgMaskMode::None;
}

void Panel_BossWarning::Warning() {
  // The first fade goes up to 1, so a replay must start from 0.
  bg->alpha = 0;
  if (!Seq) {
    Seq = Tween::Sequence(*this).Keep().OnComplete([this] { Hide(); });
    // Four fades of 0.25 s make two blinks in 1 s.
    for (const float alpha : {1, 0, 1, 0}) Seq.Then(TweenMember(*bg, &UIGroup::alpha, alpha, kFadeSeconds));
  }
  Seq.Restart();
}
