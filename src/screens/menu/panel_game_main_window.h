#pragma once

#include <map>
#include <vector>

#include "engine/time/tween.h"
#include "screens/menu/game_main_panel.h"
#include "ui/window/kx_awindow.h"

class GameMainWindowMenuItem;

// The main menu: five tabs that slide in and out above a row of menu items. The top bar comes and goes
// with it.
class Panel_GameMainWindow : public KX_AWindow {
 public:
  void Describe(Fields& fields) override;

  // Both answer whether the tab was changed. A slide refuses another unless `ignoreTween`.
  bool ChangeSelectPanel(GameMainPanelType panelType, UIAction onTweenFinish, bool ignoreTween,
                         bool playAnimation);
  bool ChangeSelectPanel(int clickIndex, UIAction onTweenFinish, bool ignoreTween, bool playAnimation);
  GameMainPanelType GetCurSelectingPanelType() const;
  void OnRedPointStateCheck();

  std::vector<Ref<GameMainWindowMenuItem>> menuItems;  // item i selects tab i

 protected:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnInitEnd() override;
  void OnBeforeShow(const WindowData&) override;
  void OnAfterShow(const WindowData&) override;
  void OnBeforeHide(const WindowData&) override;
  void OnAfterHide(const WindowData&) override;
  void OnDestroyWindow() override;

 private:
  void CreateTabs();
  void BindMenuItems();
  IGameMainPanel& Tab(int index) const;
  bool HasItem(int index) const { return index >= 0 && index < std::ssize(menuItems); }

  void Slide(UIAction onTweenFinish);
  void ShowItemStates();
  void AdJustItemPosition();
  void PlaceFillers(int eachSide);
  float ItemWidth(int index) const { return index == curSelectingIndex ? bigItemWidth : smallItemWidth; }

  std::vector<Ref<Node>> panels;  // the tabs' templates
  std::vector<Ref<Node>> sortedPanels;
  std::vector<GameMainPanelType> panelTypes;
  std::map<GameMainPanelType, Ref<GameMainWindowMenuItem>> menuItemDict;

  Ref<UIRect> bottomMenuRt;
  float smallItemWidth = 0;
  float bigItemWidth = 0;
  float itemSpacing = 0;
  Ref<UIRect> emptItem;  // fills the bar beside the items on a wide screen
  std::vector<Ref<UIRect>> emptyItemList;

  int curSelectingIndex = 2;
  int lastSelecedIndex = 0;
  bool isPlayingPanelTween = false;
  Tween slide;
  Vec2 canvasSize{0};
};
