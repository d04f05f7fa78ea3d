/*
 * Shows a message whose body dips in size once, stays for the given seconds and then switches
 * itself off.
 */
#include "screens/menu/panel_tip.h"

#include "engine/engine.h"
#include "engine/widgets/ui_text.h"

REGISTER_WINDOW(Panel_Tip, "UI/Prefabs/Panel_Tip/Panel_Tip");

namespace {

constexpr float kDipScale = 0.9f;
constexpr float kDipSeconds = 0.1f;  // each way

}  // namespace

void Panel_Tip::Describe(Fields& fields) {
  KX_AWindow::Describe(fields);
  fields("tipObj", tipObj);
  fields("tipText", tipText);
}

void Panel_Tip::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup2;
  property.bgMaskMode = UIWindowBgMaskMode::None;
}

void Panel_Tip::ShowTip(std::string_view content, int second) {
  tipObj->SetActive(true);
  // The old sequence has to go first, or its completion would switch the body off in the middle of
  // the new toast.
  myTipSq.Discard();
  // A sequence dropped during its dip leaves the body somewhere between 0.9 and 1.
  tipObj->SetLocalScale(1);
  myTipSq = Tween::Sequence(*this)
                .Then(TweenScale(*tipObj, Vec2(kDipScale), kDipSeconds))
                .Then(TweenScale(*tipObj, Vec2(1), kDipSeconds))
                .ThenWait(static_cast<float>(second))
                .InRealTime()
                .OnComplete([this] { tipObj->SetActive(false); });
  tipText->SetText(content);
}
