#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class UIButton;
class UIGray;
class UIImage;
class UIText;
struct Single_SkillUpGradeConfig;

// One of a skill's level pips.
class SkillLvItemUI : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetEnableLv(bool active);

 private:
  Ref<Node> activeObj;
};

// One row of the training tab: a skill with the price of its next level, or the map that unlocks it.
class SkillItemUI : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(const Single_SkillUpGradeConfig& skillConfig);
  // Works the state out from the profile, without showing it.
  void UpdateState();
  bool IsCanUpgrade();
  void Refresh();
  void OnClickBtnSkillItem();

  Signal<int> OnClickSkillItem;  // with the skill's id, once a level has been bought

 private:
  Ref<Node> activeRoot;
  Ref<Node> lockRoot;
  Ref<UIImage> skillImg;
  Ref<UIText> skillTitle;
  Ref<UIText> skillDes;
  Ref<UIText> upgradePrice;
  Ref<UIButton> upgradeBtn;
  Ref<UIGray> grayItem;
  Ref<Node> MaxFlag;
  Ref<UIText> unLockText;
  std::vector<Ref<SkillLvItemUI>> skillLvItemList;

  const Single_SkillUpGradeConfig* mSkillConfig = nullptr;
  int skillID = 0;
  int totalLv = 0;

  bool isUnLock = false;
  int currentLv = 0;
  bool isMaxLevel = false;
  int currentPrice = 0;
  bool isGray = false;  // the gold is short
};
