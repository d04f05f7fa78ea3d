/*
 * Shows one skill as a row and handles its upgrade button. Init takes over what stays fixed from
 * the configuration, while UpdateState reads the rest from the profile. IsCanUpgrade, Refresh and
 * the click handler all begin with UpdateState, so Init has to run before any of them to set
 * mSkillConfig.
 */
#include "screens/menu/training/skill_item_ui.h"

#include "data/config/skill_config.h"
#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "screens/menu/gold_check.h"
#include "ui/controls/ui_gray.h"

REGISTER_COMPONENT(SkillLvItemUI);
REGISTER_COMPONENT(SkillItemUI);

namespace {

// Refresh reads this many entries of skillLvItemList with at(), so the list must hold at least
// five. Levels beyond the fifth have no pip.
constexpr int kPips = 5;
// Fills currentPrice when there is no next level. Refresh returns before it could be displayed.
constexpr int kPriceBeyondLastLevel = 99999;

}  // namespace

void SkillLvItemUI::Describe(Fields& fields) { fields("activeObj", activeObj); }

void SkillLvItemUI::SetEnableLv(bool active) { activeObj->SetActive(active); }

void SkillItemUI::Describe(Fields& fields) {
  fields("activeRoot", activeRoot);
  fields("lockRoot", lockRoot);
  fields("skillImg", skillImg);
  fields("skillTitle", skillTitle);
  fields("skillDes", skillDes);
  fields("upgradePrice", upgradePrice);
  fields("upgradeBtn", upgradeBtn);
  fields("grayItem", grayItem);
  fields("MaxFlag", MaxFlag);
  fields("unLockText", unLockText);
  fields("skillLvItemList", skillLvItemList);
}

void SkillItemUI::Init(const Single_SkillUpGradeConfig& skillConfig) {
  // Only the address is kept, so the configuration has to outlive the row.
  mSkillConfig = &skillConfig;
  skillID = skillConfig.skillID;
  totalLv = static_cast<int>(skillConfig.skillGainData.size());
  skillImg->sprite = skillConfig.skillIcon;
  skillTitle->SetText(LocalizationMgr::GetString(skillConfig.title));
  skillDes->SetText(LocalizationMgr::GetString(skillConfig.des));
  upgradeBtn->onClick.Add(this, &SkillItemUI::OnClickBtnSkillItem);
  unLockText->SetText(LocalizationMgr::GetString("You Need To Unlock") + " " +
                      LocalizationMgr::GetString(EnumName(skillConfig.unLockWaveType)));
}

void SkillItemUI::UpdateState() {
  const GameSaveController& save = *GameSaveController::Instance();
  isUnLock = save.IsUnLockBigLevel(mSkillConfig->unLockWaveType);
  currentLv = save.CheckCurrentSkillGainLevel(skillID);
  isMaxLevel = currentLv >= totalLv;
  // Entry k holds the price of going from level k to k + 1. With five entries, level 2 reads entry
  // 2, while level 5 has none to read, which is why isMaxLevel is worked out first.
  currentPrice = isMaxLevel ? kPriceBeyondLastLevel : mSkillConfig->skillGainData.at(currentLv).goldprice;
  isGray = save.Gold() < currentPrice;
}

bool SkillItemUI::IsCanUpgrade() {
  UpdateState();
  return isUnLock && !isMaxLevel && !isGray;
}

void SkillItemUI::Refresh() {
  UpdateState();
  activeRoot->SetActive(isUnLock);
  lockRoot->SetActive(!isUnLock);
  // With three levels in all and one owned, pips 0 to 2 are visible, only pip 0 is lit, and pips 3
  // and 4 are hidden.
  for (int k = 0; k < kPips; ++k) {
    SkillLvItemUI& pip = *skillLvItemList.at(k);
    pip.node().SetActive(k < totalLv);
    pip.SetEnableLv(k < currentLv);
  }

  upgradeBtn->node().SetActive(!isMaxLevel);
  MaxFlag->SetActive(isMaxLevel);
  if (isMaxLevel) return;
  upgradePrice->SetNumber(currentPrice);
  grayItem->SetUseGray(isGray);
}

void SkillItemUI::OnClickBtnSkillItem() {
  // The gold may have changed since the row was last refreshed, so the price and limit are worked
  // out again.
  UpdateState();
  const int price = currentPrice;
  if (isMaxLevel || !CheckGoldCovers(price)) return;
  GameSaveController::Instance()->SetSkillGainLevelRecord(skillID, totalLv);
  GameSaveController::Instance()->AddGold(-price);
  // Signalled last, so that a listener refreshing its rows sees the gold already taken.
  OnClickSkillItem(skillID);
}
