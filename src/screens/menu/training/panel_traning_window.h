#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "screens/menu/game_main_panel.h"

class SkillItemUI;
class UICanvas;
class UIRect;

// The training tab, which sells permanent skill levels for gold: one row for each skill of the table.
class Panel_TraningWindow : public Component, public IGameMainPanel, public IRedPointWindow {
 public:
  void Describe(Fields& fields) override;
  void PanelInit() override;
  void OnPanelInitEnd() override;
  void OnBeforeShow() override;
  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Training; }
  bool CheckRedPointState() override;

  void OnClickSkillItem(int skillID);
  void OnRefreshItem();

 private:
  Ref<UICanvas> selfCanvas;
  Ref<SkillItemUI> mSkillTemplate;
  Ref<UIRect> SrRect;  // of the scrolling list
  std::vector<Ref<SkillItemUI>> mSkillItemList;
};
