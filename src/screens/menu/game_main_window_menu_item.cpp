/*
 * Switches a tab's button between its resting and its raised look. SetSelectedState puts the icon
 * in its pose at once, while PlayTween moves it there over a tenth of a second; both take the
 * poses from the same two constants, so they end alike. The click action, the red dot and the
 * place in the bar are set from outside.
 */
#include "screens/menu/game_main_window_menu_item.h"

#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/helpers/kx_method_ext.h"

REGISTER_COMPONENT(GameMainWindowMenuItem);

namespace {

struct IconPose {
  float y;
  float scale;
};

constexpr IconPose kRaised{75, 1.5f};
constexpr IconPose kResting{13, 1};
constexpr float kIconSeconds = 0.1f;

}  // namespace

void GameMainWindowMenuItem::Describe(Fields& fields) {
  fields("selectingIcon", selectingIcon);
  fields("unSelectingIcon", unSelectingIcon);
  fields("mainIcon", mainIcon);
  fields("clickBtn", clickBtn);
  fields("redPointFlag", redPointFlag);
  fields("menuType", menuType);
}

void GameMainWindowMenuItem::Created() {
  // Found on the item's own node rather than through Describe; the anchor methods below need it.
  contentRect = node().Get<UIRect>();
  SetRedPoint(false);
}

void GameMainWindowMenuItem::ShowBackground(bool open) {
  selectingIcon->node().SetActive(open);
  unSelectingIcon->node().SetActive(!open);
}

void GameMainWindowMenuItem::SetSelectedState(bool open) {
  ShowBackground(open);
  const IconPose pose = open ? kRaised : kResting;
  KXMETHODExt::SetLocalPositionY(&mainIcon->node(), pose.y);
  mainIcon->node().SetLocalScale(pose.scale);
}

void GameMainWindowMenuItem::PlayTween(bool open) {
  ShowBackground(open);
  const IconPose pose = open ? kRaised : kResting;
  Node& icon = mainIcon->node();
  // A tween left from a quick earlier change would pull the icon towards the other pose at the
  // same time.
  DiscardTweensOf(icon);
  TweenLocalY(icon, pose.y, kIconSeconds);
  TweenScale(icon, Vec2(pose.scale), kIconSeconds);
}

void GameMainWindowMenuItem::SetRedPoint(bool enable) { redPointFlag->node().SetActive(enable); }

void GameMainWindowMenuItem::SetClickAction(std::function<void()> action) {
  clickBtn->onClick.Clear();
  // Calling an empty std::function throws, so one is left out and the button then does nothing.
  if (action) clickBtn->onClick.Add(std::move(action));
}

void GameMainWindowMenuItem::SetItemClickAreaSize(float width) { clickBtn->rect().SetWidth(width); }

void GameMainWindowMenuItem::SetAnchorPosX(float x) {
  KXMETHODExt::SetAnchoredPositionX(contentRect.Get(), x);
}

float GameMainWindowMenuItem::GetAnchorPosX() const { return contentRect->AnchoredPosition().x; }

float GameMainWindowMenuItem::GetAnchorPosY() const { return contentRect->AnchoredPosition().y; }
