/*
 * Turns pointer events into a button's press, release and click, with sound and a scale animation.
 * Handle sorts the events, and the base class gets only those that pass the checks here. Press
 * records the finger and disarms the click, the matching Release arms it, and Click uses it up.
 */
#include "ui/controls/kx_btn_scale.h"

#include "engine/assets/fields.h"
#include "framework/sound/kx_music_mgr.h"
#include "ui/controls/kx_btn_control.h"

REGISTER_COMPONENT(KX_BtnScale);

namespace {

void PlaySound(std::string_view name) { KXMusicMgr::Instance()->PlaySound2D(name, false, 1); }

}  // namespace

void KX_BtnScale::Describe(Fields& fields) {
  UIButton::Describe(fields);
  fields("clickScale", clickScale);
  fields("clickInterval", clickInterval);
  fields("clickIntervalEnable", clickIntervalEnable);
  fields("clickTweenTime", clickTweenTime);
  fields("tweenerEnable", tweenerEnable);
}

void KX_BtnScale::Show() { node().SetActive(true); }

void KX_BtnScale::Hide() { node().SetActive(false); }

void KX_BtnScale::Created() {
  UIButton::Created();
  // The resting size that every animation starts its sums from. Quick presses therefore cannot add
  // up: at a clickScale of 0.9 the target is 0.9 of this size each time.
  m_originScale = node().LocalScale();
}

// A button that leaves play while it is held never hears of the release.
void KX_BtnScale::Disabled() {
  UIButton::Disabled();
  // Without this the button would come back still marked as held, and Press would refuse every new
  // touch. The click needs no reset, since Press has already disarmed it.
  if (std::exchange(m_isTouch, false)) ScaleTo(m_originScale);
}

void KX_BtnScale::Handle(const UIEvent& event) {
  if (event.kind == UIEventKind::Down) return Press(event);
  if (event.kind == UIEventKind::Up) return Release(event);
  if (event.kind == UIEventKind::Click) return Click(event);
  if (event.kind == UIEventKind::Enter) PlaySound("button_focus");
  UIButton::Handle(event);
}

void KX_BtnScale::Press(const UIEvent& event) {
  // While one finger holds the button, a second one is ignored and cannot replace m_pointerId.
  if (!IsInteractable() || m_isTouch) return;
  UIButton::Handle(event);
  PlaySound("button_press");
  m_pointerId = event.finger;
  m_isTouch = true;
  ScaleTo(m_originScale * clickScale);
  m_isCanTriggerClickEvent = false;
}

void KX_BtnScale::Release(const UIEvent& event) {
  if (!m_isTouch || event.finger != m_pointerId) return;
  UIButton::Handle(event);
  ScaleTo(m_originScale);
  m_isTouch = false;
  // A button disabled during the press still gets its release and its size back, but no click.
  m_isCanTriggerClickEvent = IsInteractable();
}

void KX_BtnScale::Click(const UIEvent& event) {
  // The exchange uses up the release, so a second click needs a new press.
  if (!IsInteractable() || !std::exchange(m_isCanTriggerClickEvent, false)) return;
  UIButton::Handle(event);
  if (clickIntervalEnable) KX_BtnControl::Instance()->AddClickInterval(this, clickInterval);
}

void KX_BtnScale::ScaleTo(Vec2 scale) {
  if (!tweenerEnable) return;
  // The running animation has to go first, or two would set the same node's scale.
  m_scaleTweener.Discard();
  // Real time keeps the button responsive while the game is paused.
  m_scaleTweener = TweenScale(node(), scale, clickTweenTime).InRealTime();
}
