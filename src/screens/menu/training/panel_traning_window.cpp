/*
 * Builds the list of skills by cloning a template row for each entry of the configuration, and
 * keeps the rows in step with the profile. A row handles its own purchase and then signals the
 * window, which refreshes all rows, because gold spent on one changes what the others can afford.
 */
#include "screens/menu/training/panel_traning_window.h"

#include <algorithm>

#include "data/config/config_controller.h"
#include "data/config/skill_config.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/helpers/game_util.h"
#include "screens/menu/battle/panel_battle_window.h"
#include "screens/menu/training/skill_item_ui.h"
#include "services/analytics/event_mgr.h"

REGISTER_COMPONENT(Panel_TraningWindow);

void Panel_TraningWindow::Describe(Fields& fields) {
  fields("selfCanvas", selfCanvas);
  fields("mSkillTemplate", mSkillTemplate);
  fields("SrRect", SrRect);
  fields("mSkillItemList", mSkillItemList);
}

void Panel_TraningWindow::PanelInit() {
  for (const auto& skill : ConfigController::Instance()->GetSkillUpGradeConfig()->mSkillUpGradeConfigList) {
    SkillItemUI& row = Clone(*mSkillTemplate, mSkillTemplate->node().Parent());
    row.Init(skill);
    row.Refresh();
    row.OnClickSkillItem.Add(this, &Panel_TraningWindow::OnClickSkillItem);
    mSkillItemList.push_back(&row);
  }
  // The template stands for no skill itself, and is hidden only once the copies have been taken
  // from it.
  mSkillTemplate->node().SetActive(false);
}

void Panel_TraningWindow::OnPanelInitEnd() {
  if (!GameUtil::IsiPhoneX_New()) return;
  UIMargins margins = SrRect->Margins();
  // Only the top margin grows, so the list starts lower while its other edges stay put.
  margins.top += kNotchInset;
  SrRect->SetMargins(margins);
}

void Panel_TraningWindow::OnBeforeShow() {
  Panel_BattleWindow::instance()->SortAbove(*selfCanvas);
  // Gold and unlocked maps may have changed since the rows were last refreshed.
  OnRefreshItem();
  EventMgr::SendBtnClickEvent(BtnClickType::Page_Training);
}

bool Panel_TraningWindow::CheckRedPointState() {
  // Each row asked works its state out anew from the profile, so no refresh is needed beforehand.
  return std::ranges::any_of(mSkillItemList, [](const Ref<SkillItemUI>& row) { return row->IsCanUpgrade(); });
}

void Panel_TraningWindow::OnClickSkillItem(int) {
  OnRefreshItem();
  EventMgr::SendBtnClickEvent(BtnClickType::Page_Training_Upgrade);
}

void Panel_TraningWindow::OnRefreshItem() {
  for (const Ref<SkillItemUI>& row : mSkillItemList) row->Refresh();
}
