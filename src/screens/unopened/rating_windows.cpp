/*
 * Asks for a star rating and chooses what follows from it. Panel_Comment numbers the stars once at
 * init, and each star reports its taps through BtnHandler. A tap repaints the row and brings up
 * the rate button, which saves and reports the count before it leads on. RatingWindow supplies the
 * layer, the mask and the closing for both windows.
 */
#include "screens/unopened/rating_windows.h"

#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "engine/time/tween.h"
#include "engine/widgets/widgets.h"
#include "services/analytics/event_mgr.h"
#include "services/analytics/merin_helper.h"
#include "ui/ui_manager.h"
#include "ui/window/kx_tween_tool.h"

REGISTER_COMPONENT(StarItem);
REGISTER_WINDOW(Panel_Comment, "UI/Prefabs/Panel_Comment/Panel_Comment");
REGISTER_WINDOW(Panel_CommentTip, "UI/Prefabs/Panel_Comment/Panel_CommentTip");

namespace {
constexpr float kRateButtonFadeSeconds = 0.5f;
}

void StarItem::OnWindowInit() {
  _image = node().Get<UIImage>();
  _btn = node().Get<UIButton>();
  _btn->onClick.Add(this, [this] {
    // The handler is set from outside, by Panel_Comment::__InitStarItem, and a star without one
    // ignores its taps.
    if (BtnHandler) BtnHandler(*this);
  });
}

void RatingWindow::Describe(Fields& fields) {
  fields("bg", bg);
  fields("closeBtn", closeBtn);
}

void RatingWindow::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup2;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void RatingWindow::OnInit() { closeBtn->onClick.Add(this, &RatingWindow::__OnCloseBtnClick); }

void Panel_Comment::Describe(Fields& fields) {
  RatingWindow::Describe(fields);
  fields("starGroup", starGroup);
  fields("rateBtn", rateBtn);
  fields("sprite_star", sprite_star);
  fields("sprite_emptyStar", sprite_emptyStar);
  fields("_starItems", _starItems);
}

void Panel_Comment::EnterAnimation(const WindowData&, UIAction onComplete) {
  KX_TweenTool::PopupOpen(*bg, std::move(onComplete));
}

void Panel_Comment::ExitAnimation(const WindowData&, UIAction onComplete) {
  KX_TweenTool::PopupClose(*bg, std::move(onComplete));
}

void Panel_Comment::OnInit() {
  // The base wires the close button, so an override that leaves this out loses it.
  RatingWindow::OnInit();
  rateBtn->onClick.Add(this, &Panel_Comment::__OnRateBtnClick);
  __InitStarItem();
}

void Panel_Comment::__InitStarItem() {
  // The list is also a described field. Entries already in it would shift the numbers, since each
  // Suffix is taken from the current size.
  _starItems.clear();
  // The order in which the stars are found becomes their order in the row: the first gets Suffix 0
  // and Id 1.
  for (StarItem* star : starGroup->GetAllBelow<StarItem>()) {
    star->Suffix = static_cast<int>(_starItems.size());
    star->Id = star->Suffix + 1;
    star->BtnHandler = [this](StarItem& item) { __OnStarItemBtnClick(item); };
    _starItems.push_back(star);
  }
}

void Panel_Comment::OnBeforeShow(const WindowData&) {
  // Each show starts with no stars and no rate button, so a rating cannot be sent before a star is
  // tapped.
  __SetStarCount(0);
  rateBtn->node().SetActive(false);
}

void Panel_Comment::__SetStarCount(int count) {
  _starCount = count;
  for (const Ref<StarItem>& star : _starItems) {
    // A count of 3 fills the stars with Suffix 0, 1 and 2. A tap passes the star's Id, so the
    // tapped star is filled too.
    star->StarImage().sprite = star->Suffix < count ? sprite_star : sprite_emptyStar;
  }
}

void Panel_Comment::__OnStarItemBtnClick(StarItem& item) {
  __SetStarCount(item.Id);
  // Later taps only change the count; the button is already there and its fade is not run again.
  if (rateBtn->node().IsActiveSelf()) return;

  rateBtn->node().SetActive(true);
  UIGroup& group = rateBtn->node().GetOrAdd<UIGroup>();
  group.alpha = 0;
  TweenMember(group, &UIGroup::alpha, 1, kRateButtonFadeSeconds);
}

void Panel_Comment::__OnRateBtnClick() {
  GameSaveController::Instance()->SetCommentStartCount(_starCount);
  EventMgr::SendStandard_Rated(_starCount);
  // Full marks means as many stars as were found below starGroup. With five of them, a 4 opens the
  // tip and a 5 goes to the store.
  if (_starCount < std::ssize(_starItems)) {
    Hide();
    UIManager::Instance()->ShowWindow<Panel_CommentTip>();
  } else {
    MerinHelper::TurnToRate();
    Hide();
  }
}

void Panel_CommentTip::Describe(Fields& fields) {
  RatingWindow::Describe(fields);
  fields("laterBtn", laterBtn);
  fields("okBtn", okBtn);
}

void Panel_CommentTip::EnterAnimation(const WindowData&, UIAction onComplete) {
  // Unlike Panel_Comment, this hands the window's mask to the animation along with bg.
  KX_TweenTool::PopupOpen2(*bg, m_BgMaskObj.Get(), std::move(onComplete));
}

void Panel_CommentTip::ExitAnimation(const WindowData&, UIAction onComplete) {
  KX_TweenTool::PopupClose2(*bg, m_BgMaskObj.Get(), std::move(onComplete));
}

void Panel_CommentTip::OnInit() {
  RatingWindow::OnInit();
  laterBtn->onClick.Add(this, [this] { Hide(); });
  okBtn->onClick.Add(this, [this] {
    MerinHelper::OpenEmail();
    Hide();
  });
}
