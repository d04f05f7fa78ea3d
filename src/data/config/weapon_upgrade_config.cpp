/*
 * Loads the level tables of the weapon kinds and finds a row by kind and level. The row types add
 * their own fields to a shared base, and a template wraps the rows of one kind in a list.
 * WEAPON_KINDS drives both Describe and FindRow of the whole table, as it does the members in the
 * header, so the three follow the same list of kinds.
 */
#include "data/config/weapon_upgrade_config.h"

#include "engine/assets/fields.h"

REGISTER_TABLE(WeaponUpGradeConfig);

void Single_UpGradeConfig::Describe(Fields& fields) { fields("attackUp", attackUp); }

// Describe is not virtual here, and this one hides the base's. Each row type therefore calls the
// base version itself; without that call attackUp would not be described and would keep its
// default of 0.
void Single_UpGradeConfig_Pistol::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("kickBackCount", kickBackCount);
}

void Single_UpGradeConfig_ShotGun::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("bulletCount", bulletCount);
  fields("attackAngle", attackAngle);
}

void Single_UpGradeConfig_SMG::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("shootSpeedUp", shootSpeedUp);
}

void Single_UpGradeConfig_MSR::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("strikeCount", strikeCount);
  fields("bulletRange", bulletRange);
}

void Single_UpGradeConfig_Fire::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("fireSecond", fireSecond);
  fields("fireDamage", fireDamage);
  fields("bulletRange", bulletRange);
}

void Single_UpGradeConfig_Rocket::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("explosionRange", explosionRange);
  fields("explosionAttackUp", explosionAttackUp);
}

void Single_UpGradeConfig_CrossBow::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("kickBackCount", kickBackCount);
}

void Single_UpGradeConfig_Gatling::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("shootSpeedUp", shootSpeedUp);
}

void Single_UpGradeConfig_FireBottle::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("bottleCount", bottleCount);
  fields("second", second);
  fields("attackRange", attackRange);
}

void Single_UpGradeConfig_Mine::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("bottleCount", bottleCount);
  fields("attackRange", attackRange);
}

void Single_UpGradeConfig_Gear::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("gearCount", gearCount);
}

void Single_UpGradeConfig_Knift::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("kniftCount", kniftCount);
  fields("strikeCount", strikeCount);
}

void Single_UpGradeConfig_Shield::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("radius", radius);
}

void Single_UpGradeConfig_Thunder::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("radius", radius);
  fields("bulletCount", bulletCount);
}

void Single_UpGradeConfig_Boomerang::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("bulletCount", bulletCount);
}

void Single_UpGradeConfig_Brick::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("bulletCount", bulletCount);
}

void Single_UpGradeConfig_Drill::Describe(Fields& fields) {
  Single_UpGradeConfig::Describe(fields);
  fields("bulletCount", bulletCount);
}

// Other sources see only the declaration of this template member. Its body is instantiated through
// the uses in this file, which cover the kinds that WEAPON_KINDS lists with a level table.
template <class Row>
void UpGradeConfig<Row>::Describe(Fields& fields) {
  // The order of the rows carries meaning: a row holds no level number, and its position is its
  // level, counted from 0.
  fields("targetConfig", targetConfig);
}

void WeaponUpGradeConfig::Describe(Fields& fields) {
// The kind's name serves as both the field name and the member, so Pistol expands to
// fields("Pistol", Pistol). Renaming a kind thus renames its key in the data too.
#define DESCRIBE_LEVEL_TABLE(kind, Row, templateField, card) fields(#kind, kind);
// Kinds without levels have no member to describe and expand to nothing.
#define NO_LEVEL_TABLE(kind)
  WEAPON_KINDS(DESCRIBE_LEVEL_TABLE, NO_LEVEL_TABLE)
#undef DESCRIBE_LEVEL_TABLE
#undef NO_LEVEL_TABLE
}

const Single_UpGradeConfig* WeaponUpGradeConfig::FindRow(WeaponType type, int level) const {
  switch (type) {
// For Pistol this becomes a case that returns Pistol.Find(level). The pointer converts to the
// shared base, so callers reach attackUp whatever the kind. With six rows, levels 0 to 5 are found
// and level 6 gives null.
#define FIND_IN_LEVEL_TABLE(kind, Row, templateField, card) \
  case WeaponType::kind:                                    \
    return kind.Find(level);
#define NO_LEVEL_TABLE(kind) \
  case WeaponType::kind:     \
    return nullptr;
    // Each listed kind yields one case, so a kind added to the list is handled here without an
    // edit.
    WEAPON_KINDS(FIND_IN_LEVEL_TABLE, NO_LEVEL_TABLE)
#undef FIND_IN_LEVEL_TABLE
#undef NO_LEVEL_TABLE
  }
  return nullptr;  // a number that is no kind
}
