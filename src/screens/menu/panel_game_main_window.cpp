/*
 * Hosts the tabs as children of one window and switches between them. Tabs, their types and the
 * menu items are matched by index, with `curSelectingIndex` naming the selected one, and the
 * window's show and hide steps are passed on to that tab. A request for a tab, by press or by
 * type, ends in the ChangeSelectPanel that takes an index: it finishes a running slide, runs both
 * tabs' hooks and then slides if asked. The bar is laid out again after each change, with fillers
 * beyond both ends.
 */
#include "screens/menu/panel_game_main_window.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/widgets/widgets.h"
#include "framework/events/game_response.h"
#include "framework/helpers/game_util.h"
#include "screens/menu/game_main_window_menu_item.h"
#include "screens/menu/panel_fixed_board.h"
#include "ui/ui_manager.h"

REGISTER_WINDOW(Panel_GameMainWindow, "UI/Prefabs/Panel_GameMainWindow/Panel_GameMainWindow");

namespace {

constexpr float kSlideSeconds = 0.3f;
// The layout counts on one big item and four small ones.
constexpr int kUnselectedItems = 4;

}  // namespace

void Panel_GameMainWindow::Describe(Fields& fields) {
  KX_AWindow::Describe(fields);
  fields("panels", panels);
  fields("bottomMenuRt", bottomMenuRt);
  fields("menuItems", menuItems);
  fields("smallItemWidth", smallItemWidth);
  fields("bigItemWidth", bigItemWidth);
  fields("itemSpacing", itemSpacing);
  fields("emptItem", emptItem);
}

IGameMainPanel& Panel_GameMainWindow::Tab(int index) const {
  return *sortedPanels.at(index)->Get<IGameMainPanel>();
}

// The window's steps

void Panel_GameMainWindow::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Normal;
  property.bgMaskMode = UIWindowBgMaskMode::None;
}

void Panel_GameMainWindow::OnInit() {
  canvasSize = GameUtil::GetUICanvasSize();
  CreateTabs();
  BindMenuItems();
  if (GameUtil::IsiPhoneX_New()) bottomMenuRt->SetHeight(bottomMenuRt->Size().y + kNotchInset);
  emptItem->node().SetActive(false);
  GameResponse::Get().OnRedPointStateChange.Add(this, &Panel_GameMainWindow::OnRedPointStateCheck);
}

void Panel_GameMainWindow::CreateTabs() {
  for (const Ref<Node>& panel : panels) {
    Node& tab = panel->Clone(&node());
    tab.SetLocalPosition(Vec2(0));
    tab.SetLocalScale(1);
    sortedPanels.push_back(&tab);
    panelTypes.push_back(tab.Get<IGameMainPanel>()->GetGameMainPanelType());
  }
  // The tabs all exist before the first PanelInit, and are switched off once the last has run.
  for (int i = 0; i < std::ssize(sortedPanels); ++i) Tab(i).PanelInit();
  for (const Ref<Node>& tab : sortedPanels) tab->SetActive(false);
}

void Panel_GameMainWindow::BindMenuItems() {
  for (int i = 0; HasItem(i); ++i) {
    GameMainWindowMenuItem& item = *menuItems[i];
    item.index = i;
    item.SetSelectedState(i == curSelectingIndex);
    item.SetClickAction([this, i] {
      // A press while other fingers are on the screen is ignored.
      if (Input::Fingers().size() <= 1) ChangeSelectPanel(i, {}, false, true);
    });
    menuItemDict[item.menuType] = &item;
  }
}

void Panel_GameMainWindow::OnInitEnd() {
  for (int i = 0; i < std::ssize(sortedPanels); ++i) Tab(i).OnPanelInitEnd();
}

void Panel_GameMainWindow::OnBeforeShow(const WindowData&) {
  sortedPanels.at(curSelectingIndex)->SetActive(true);
  Tab(curSelectingIndex).OnBeforeShow();
  UIManager::Instance()->ShowWindow<Panel_FixedBoard>();
  OnRedPointStateCheck();
}

void Panel_GameMainWindow::OnAfterShow(const WindowData&) {
  Tab(curSelectingIndex).OnAfterShow();
  ShowItemStates();
  AdJustItemPosition();
}

void Panel_GameMainWindow::OnBeforeHide(const WindowData&) {
  Tab(curSelectingIndex).OnBeforeHide();
  UIManager::Instance()->HideWindow<Panel_FixedBoard>();
}

void Panel_GameMainWindow::OnAfterHide(const WindowData&) { Tab(curSelectingIndex).OnAfterHide(); }

void Panel_GameMainWindow::OnDestroyWindow() {
  for (int i = 0; i < std::ssize(sortedPanels); ++i) {
    if (sortedPanels[i]) Tab(i).OnPanelDestory();
  }
  KX_AWindow::OnDestroyWindow();
}

// Changing tabs

bool Panel_GameMainWindow::ChangeSelectPanel(GameMainPanelType panelType, UIAction onTweenFinish,
                                             bool ignoreTween, bool playAnimation) {
  // onTweenFinish belongs to the slide; a change that is refused or made without one drops it.
  const auto found = std::ranges::find(panelTypes, panelType);
  if (found == panelTypes.end()) return false;
  const int index = static_cast<int>(found - panelTypes.begin());
  return ChangeSelectPanel(index, std::move(onTweenFinish), ignoreTween, playAnimation);
}

bool Panel_GameMainWindow::ChangeSelectPanel(int clickIndex, UIAction onTweenFinish, bool ignoreTween,
                                             bool playAnimation) {
  if (!HasItem(clickIndex) || clickIndex >= std::ssize(sortedPanels)) return false;
  // These refusals apply to animated changes: a slide in progress blocks them unless ignoreTween
  // is set, and so does choosing the selected tab. Without animation even the selected tab goes
  // through and gets its hooks again.
  if (playAnimation && ((isPlayingPanelTween && !ignoreTween) || clickIndex == curSelectingIndex))
    return false;

  // Left running, an earlier slide could end by switching off the tab that is chosen now.
  slide.Complete();
  lastSelecedIndex = std::exchange(curSelectingIndex, clickIndex);
  Node& newTab = *sortedPanels[curSelectingIndex];
  // A tab on its way out takes no more presses: New pressed there would start a run behind another tab.
  sortedPanels[lastSelecedIndex]->Get<UIGroup>()->interactable = false;
  // Set after the old tab's flag, because choosing the selected tab again makes both the same
  // node, which must end up pressable. The switching off and on below keeps the same order for
  // that reason.
  newTab.Get<UIGroup>()->interactable = true;
  if (!playAnimation) {
    sortedPanels[lastSelecedIndex]->SetActive(false);
    newTab.SetActive(true);
    newTab.SetLocalPosition(Vec2(0));
  }

  // Both tabs get their hooks before the slide starts, so in an animated change OnAfterHide
  // reaches the old tab while it is still on screen.
  Tab(lastSelecedIndex).OnBeforeHide();
  Tab(curSelectingIndex).OnBeforeShow();
  menuItems[lastSelecedIndex]->PlayUnSelectTween();
  menuItems[curSelectingIndex]->PlaySelectTween();
  newTab.SetActive(true);
  Tab(lastSelecedIndex).OnAfterHide();
  Tab(curSelectingIndex).OnAfterShow();

  if (playAnimation) Slide(std::move(onTweenFinish));
  AdJustItemPosition();
  return true;
}

void Panel_GameMainWindow::Slide(UIAction onTweenFinish) {
  Node& oldTab = *sortedPanels[lastSelecedIndex];
  Node& newTab = *sortedPanels[curSelectingIndex];
  // On a canvas 1080 wide, going from tab 1 to tab 3 brings the new one in from 1080 and sends the
  // old one to -1080; going back mirrors both.
  const float entry = lastSelecedIndex < curSelectingIndex ? canvasSize.x : -canvasSize.x;
  newTab.SetLocalPosition({entry, 0});

  isPlayingPanelTween = true;
  slide = Tween::Sequence(*this)
              .Then(TweenLocalX(oldTab, -entry, kSlideSeconds))
              .With(TweenLocalX(newTab, 0, kSlideSeconds))
              .OnComplete([this, &oldTab, onTweenFinish = std::move(onTweenFinish)] {
                oldTab.SetActive(false);
                // Lowered before the callback, which may ask for another slide itself.
                isPlayingPanelTween = false;
                if (onTweenFinish) onTweenFinish();
              });
}

GameMainPanelType Panel_GameMainWindow::GetCurSelectingPanelType() const {
  return HasItem(curSelectingIndex) ? menuItems[curSelectingIndex]->menuType : GameMainPanelType::Battle;
}

// The bottom bar

void Panel_GameMainWindow::OnRedPointStateCheck() {
  for (size_t i = 0; i < sortedPanels.size(); ++i) {
    auto* tab = sortedPanels[i]->Get<IRedPointWindow>();
    if (!tab) continue;
    const bool wantsDot = tab->CheckRedPointState();
    // The dot goes to the item of the same type; find leaves the map unchanged for a type without
    // an item.
    const auto item = menuItemDict.find(panelTypes[i]);
    if (item != menuItemDict.end()) item->second->SetRedPoint(wantsDot);
  }
}

void Panel_GameMainWindow::ShowItemStates() {
  if (!HasItem(curSelectingIndex)) {
    curSelectingIndex = 0;
    return menuItems.at(0)->SetAsSelectingState();
  }
  for (int i = 0; HasItem(i); ++i) {
    if (menuItems[i]->node().IsActiveSelf()) menuItems[i]->SetSelectedState(i == curSelectingIndex);
  }
}

void Panel_GameMainWindow::AdJustItemPosition() {
  // Five items have four gaps. With a canvas of 1080, widths of 280 and 180 and a spacing of 10,
  // this is (1080 - 280 - 4 * 190) / 2 = 20.
  const float margin = (canvasSize.x - bigItemWidth - kUnselectedItems * (smallItemWidth + itemSpacing)) / 2;
  float left = margin;
  for (int i = 0; HasItem(i); ++i) {
    menuItems[i]->SetAnchorPosX(left + ItemWidth(i) / 2);
    left += ItemWidth(i) + itemSpacing;
  }
  // A margin of 20 needs one filler of 180 on each side, and one of 200 needs two. With no items
  // there is no edge to start from.
  if (!menuItems.empty()) PlaceFillers(static_cast<int>(std::ceil(margin / smallItemWidth)));
}

void Panel_GameMainWindow::PlaceFillers(int eachSide) {
  // The pool grows to what is needed and is reused by later layouts, with even entries for the
  // left side and odd ones for the right.
  while (std::ssize(emptyItemList) < 2 * eachSide) {
    UIRect& filler = Clone(*emptItem, emptItem->node().Parent());
    filler.node().SetActive(true);
    emptyItemList.push_back(&filler);
  }

  const int last = static_cast<int>(menuItems.size()) - 1;
  const float y = menuItems[0]->GetAnchorPosY();
  const float left = menuItems[0]->GetAnchorPosX() - ItemWidth(0) / 2;
  const float right = menuItems[last]->GetAnchorPosX() + ItemWidth(last) / 2;
  for (int k = 0; k < eachSide; ++k) {
    // Distance from the bar's edge to the filler's centre: with a width of 180 and a spacing of
    // 10, it is 100 for the first and 290 for the second.
    const float beyond =
        itemSpacing + smallItemWidth / 2 + static_cast<float>(k) * (smallItemWidth + itemSpacing);
    emptyItemList[2 * k]->SetAnchoredPosition({left - beyond, y});
    emptyItemList[2 * k + 1]->SetAnchoredPosition({right + beyond, y});
  }
}
