// The permanent skills that the training screen sells.
#pragma once

#include <string>
#include <vector>

#include "data/config/row_index.h"
#include "data/enums.h"
#include "engine/assets/asset.h"

class Sprite;

NAMED_ENUM(GainType, AddBaseAttack, AddCritRate, AddCritDamage, AddBounceExtraAttack, AddBounceCount,
           AddPierceExtraAttack, AddPierceCount, ReducePierceDecay, AddSplashRange, AddSplashDamage,
           AddBurnDamage, ReduceBurnInterval, AddBulletCount, AddDamageTime, AddKnockBackDistance);

struct SkillGainData {
  void Describe(Fields& fields);

  int goldprice = 0;
  float gainValue = 0;
};

struct Single_SkillUpGradeConfig {
  void Describe(Fields& fields);

  int skillID = 0;  // the weapons ask for their skills by these numbers
  WeaponType weaponType = WeaponType::Pistol;
  GainType gainType = GainType::AddBaseAttack;
  // Keys of the string table.
  std::string title;
  std::string des;
  Ref<Sprite> skillIcon;
  WaveType unLockWaveType = WaveType::GrassLand;
  // At level s, entry s - 1 is in force and entry s is on sale.
  std::vector<SkillGainData> skillGainData;
};

class SkillUpGradeConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Process();

  const Single_SkillUpGradeConfig* GetUpGradeConfigBySkillID(int skillID) const {
    return mSkillUpGradeConfigDict.Find(skillID);
  }

  std::vector<Single_SkillUpGradeConfig> mSkillUpGradeConfigList;
  RowIndex<int, Single_SkillUpGradeConfig> mSkillUpGradeConfigDict;
};
