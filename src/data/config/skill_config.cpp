/*
 * Names the fields of the skill table for loading and indexes its rows by skillID, the key that
 * weapons look them up by.
 */
#include "data/config/skill_config.h"

#include "engine/assets/fields.h"
#include "engine/graphics/sprite.h"

REGISTER_TABLE(SkillUpGradeConfig);

void SkillGainData::Describe(Fields& fields) {
  fields("goldprice", goldprice);
  fields("gainValue", gainValue);
}

void Single_SkillUpGradeConfig::Describe(Fields& fields) {
  fields("skillID", skillID);
  fields("weaponType", weaponType);
  fields("gainType", gainType);
  fields("title", title);
  fields("des", des);
  fields("skillIcon", skillIcon);
  fields("unLockWaveType", unLockWaveType);
  fields("skillGainData", skillGainData);
}

void SkillUpGradeConfig::Describe(Fields& fields) {
  fields("mSkillUpGradeConfigList", mSkillUpGradeConfigList);
}

void SkillUpGradeConfig::Process() {
  // Until this has run, GetUpGradeConfigBySkillID has no index of the loaded rows to search.
  mSkillUpGradeConfigDict.Build(mSkillUpGradeConfigList, &Single_SkillUpGradeConfig::skillID);
}
