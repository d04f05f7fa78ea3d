#include "ui/controls/state_widgets.h"

#include "engine/assets/fields.h"
#include "engine/widgets/widgets.h"
#include "ui/controls/kx_ui_listeners.h"

REGISTER_COMPONENT(KXBtnClickStateSync);
REGISTER_COMPONENT(KXBtnTargetEnableCtr);
REGISTER_COMPONENT(KXSpState);
REGISTER_COMPONENT(KXProgressBar);

void KXBtnClickStateSync::Describe(Fields& fields) { fields("m_ExcludeGraphics", m_ExcludeGraphics); }

void KXBtnClickStateSync::Created() {
  UIControl::Created();
  m_TargetButton = node().Get<UIButton>();
}

void KXBtnClickStateSync::Started() {
  for (Ref<UIGraphic> graphic : node().GetAllBelow<UIGraphic>()) {
    if (std::ranges::count(m_ExcludeGraphics, graphic) == 0) m_AllGraphics.push_back(graphic);
  }
}

void KXBtnClickStateSync::Handle(const UIEvent& event) {
  event.kind == UIEventKind::Down ? DoPress(false) : DoNormal(false);
}

void KXBtnClickStateSync::DoPress(bool instant) { TintAll(&UIButton::pressedColor, instant); }

void KXBtnClickStateSync::DoNormal(bool instant) { TintAll(&UIButton::normalColor, instant); }

void KXBtnClickStateSync::TintAll(Color UIButton::*state, bool instant) {
  const UIButton* button = m_TargetButton.Get();
  if (!button || !button->IsEnabled() || !button->IsInteractable()) return;
  for (const Ref<UIGraphic>& graphic : m_AllGraphics) {
    // Its own flag, since the whole button may just be leaving play and must not come back pressed.
    if (!graphic || !graphic->node().IsActiveSelf() || graphic == button->target) continue;
    graphic->FadeTint(button->*state * button->colorMultiplier, instant ? 0 : button->fadeSeconds);
  }
}

void KXBtnTargetEnableCtr::TitleInfo::Describe(Fields& fields) {
  fields("titleLabel", titleLabel);
  fields("enableTextColor", enableTextColor);
  fields("disableTextColor", disableTextColor);
}

void KXBtnTargetEnableCtr::TitleInfo::Apply(bool isEnable) const {
  if (titleLabel) titleLabel->color = isEnable ? enableTextColor : disableTextColor;
}

void KXBtnTargetEnableCtr::Describe(Fields& fields) {
  fields("enableTarget", enableTarget);
  fields("disableTarget", disableTarget);
  fields("titleInfo", titleInfo);
  fields("m_CheckClick", m_CheckClick);
  fields("m_IsEnable", m_IsEnable);
}

void KXBtnTargetEnableCtr::SetTargetEnable(bool value) {
  if (std::exchange(m_IsEnable, value) != value) CheckState(false);
}

void KXBtnTargetEnableCtr::CheckState(bool changeState) {
  if (changeState) m_IsEnable = !m_IsEnable;
  if (enableTarget) enableTarget->node().SetActive(m_IsEnable);
  if (disableTarget) disableTarget->node().SetActive(!m_IsEnable);
  titleInfo.Apply(m_IsEnable);
  if (changeState) onStateChanged(m_IsEnable);
}

void KXBtnTargetEnableCtr::SetCheckClick(bool value) {
  if (std::exchange(m_CheckClick, value) != value) ResetClickCheck();
}

void KXBtnTargetEnableCtr::ResetClickCheck() {
  if (m_CheckClick && !m_EventListener) {
    m_EventListener = KX_UIEventListener::Get(&node());
    m_EventListener->onClick.Add(this, &KXBtnTargetEnableCtr::_OnClick);
  } else if (!m_CheckClick && m_EventListener) {
    // At once, or switching back on in the same frame would take up the doomed listener.
    std::exchange(m_EventListener, nullptr)->DestroyNow();
  }
}

void KXBtnTargetEnableCtr::_OnClick(Node&, const UIEvent&) {
  if (m_CheckClick) CheckState(true);
}

void KXSpState::Describe(Fields& fields) {
  fields("targetSprite", targetSprite);
  fields("sprite_Selected", sprite_Selected);
  fields("scale_selected", scale_selected);
}

void KXSpState::Init() {
  if (std::exchange(m_IsInit, true)) return;
  if (!targetSprite) targetSprite = node().Get<UIImage>();
  if (targetSprite) sprite_Normal = targetSprite->sprite;
  scale_Normal = node().LocalScale();
}

void KXSpState::SetSelect(bool value) {
  if (std::exchange(m_IsSelected, value) == value) return;
  Init();
  if (targetSprite) targetSprite->sprite = value ? sprite_Selected : sprite_Normal;
  node().SetLocalScale(value ? scale_selected : scale_Normal);
}

void KXProgressBar::Describe(Fields& fields) {
  fields("foreground", foreground);
  fields("progressStartPos", progressStartPos);
  fields("progressEndPos", progressEndPos);
}

void KXProgressBar::SetValue(float share) {
  if (share == m_ProgressValue) return;
  m_ProgressValue = Clamp01(share);
  if (foreground && progressStartPos && progressEndPos) {
    foreground->SetPosition(Lerp(progressStartPos->Position(), progressEndPos->Position(), m_ProgressValue));
  }
}
