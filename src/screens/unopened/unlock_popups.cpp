/*
 * Builds a small family of popups on one base that supplies the layer, the close button and the
 * scaling of animateRoot. Subclasses add their buttons by extending Describe and OnInit, and each
 * calls the base version first. The two video popups differ in nothing but their class and the
 * prefab registered for it.
 */
#include "screens/unopened/unlock_popups.h"

#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "screens/run/ad_offers.h"
#include "services/ads/ad_mgr.h"
#include "ui/window/kx_tween_tool.h"

REGISTER_WINDOW(Panel_GhostUnLockTip, "UI/Prefabs/Panel_GhostUnLockTip/Panel_GhostUnLockTip");
REGISTER_WINDOW(Panel_WatchAd2UnLockGhost, "UI/Prefabs/Panel_WatchAd2UnLockGhost/Panel_WatchAd2UnLockGhost");
REGISTER_WINDOW(Panel_WatchAd2UnLockOnline,
                "UI/Prefabs/Panel_WatchAd2UnLockOnline/Panel_WatchAd2UnLockOnline");

void UnlockPopup::Describe(Fields& fields) {
  fields("animateRoot", animateRoot);
  fields("closeBtn", closeBtn);
}

void UnlockPopup::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup;
  property.bgMaskMode = UIWindowBgMaskMode::Normal;
}

void UnlockPopup::OnInit() {
  // Wired here for the whole family; a subclass whose OnInit skips this one has a close button
  // that does nothing.
  closeBtn->onClick.Add(this, [this] { Hide(); });
}

void UnlockPopup::EnterAnimation(const WindowData&, UIAction onComplete) {
  KX_TweenTool::PopupOpen(*animateRoot, std::move(onComplete));
}

void UnlockPopup::ExitAnimation(const WindowData&, UIAction onComplete) {
  KX_TweenTool::PopupClose(*animateRoot, std::move(onComplete));
}

void Panel_GhostUnLockTip::Describe(Fields& fields) {
  UnlockPopup::Describe(fields);
  fields("okBtn", okBtn);
}

void Panel_GhostUnLockTip::OnInit() {
  UnlockPopup::OnInit();
  // Confirming does the same as closing, as the tip has no result to pass on.
  okBtn->onClick.Add(this, [this] { Hide(); });
}

void WatchAdPopup::Describe(Fields& fields) {
  UnlockPopup::Describe(fields);
  fields("watchAdBtn", watchAdBtn);
  fields("challengeDetailText", challengeDetailText);
}

void WatchAdPopup::OnInit() {
  UnlockPopup::OnInit();
  watchAdBtn->onClick.Add(this, &WatchAdPopup::OnClickWatchAd);
}

void WatchAdPopup::OnClickWatchAd() {
  // The popup hides only in the callback given to PlayVideoFor. When no video can be played, the
  // press has no effect and the popup stays open for another try.
  if (AdMgr::IsCanPlayVideo()) PlayVideoFor(*this, [this] { Hide(); });
}
