// What each weapon is like at each of its levels: row L of a kind's targetConfig is its level L.
#pragma once

#include <vector>

#include "data/enums.h"
#include "data/weapon_kinds.h"
#include "engine/assets/asset.h"

struct Single_UpGradeConfig {
  void Describe(Fields& fields);

  float attackUp = 0;  // multiplies the weapon's base attack
};

struct Single_UpGradeConfig_Pistol : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int kickBackCount = 0;  // bounces
};

struct Single_UpGradeConfig_ShotGun : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int bulletCount = 0;
  float attackAngle = 0;  // degrees of spread
};

struct Single_UpGradeConfig_SMG : Single_UpGradeConfig {
  void Describe(Fields& fields);

  float shootSpeedUp = 0;
};

struct Single_UpGradeConfig_MSR : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int strikeCount = 0;
  float bulletRange = 0;  // length of the bullet
};

struct Single_UpGradeConfig_Fire : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int fireSecond = 0;  // how long a hit monster burns
  float fireDamage = 0;
  float bulletRange = 0;  // length of the flame
};

struct Single_UpGradeConfig_Rocket : Single_UpGradeConfig {
  void Describe(Fields& fields);

  float explosionRange = 0;
  float explosionAttackUp = 0;
};

struct Single_UpGradeConfig_CrossBow : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int kickBackCount = 0;  // bounces
};

struct Single_UpGradeConfig_Gatling : Single_UpGradeConfig {
  void Describe(Fields& fields);

  float shootSpeedUp = 0;
};

struct Single_UpGradeConfig_FireBottle : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int bottleCount = 0;
  float second = 0;       // how long the fire burns
  float attackRange = 0;  // its radius
};

struct Single_UpGradeConfig_Mine : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int bottleCount = 0;
  float attackRange = 0;
};

struct Single_UpGradeConfig_Gear : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int gearCount = 0;
};

struct Single_UpGradeConfig_Knift : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int kniftCount = 0;
  int strikeCount = 0;
};

struct Single_UpGradeConfig_Shield : Single_UpGradeConfig {
  void Describe(Fields& fields);

  float radius = 0;
};

struct Single_UpGradeConfig_Thunder : Single_UpGradeConfig {
  void Describe(Fields& fields);

  float radius = 0;
  int bulletCount = 0;
};

struct Single_UpGradeConfig_Boomerang : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int bulletCount = 0;
};

struct Single_UpGradeConfig_Brick : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int bulletCount = 0;
};

struct Single_UpGradeConfig_Drill : Single_UpGradeConfig {
  void Describe(Fields& fields);

  int bulletCount = 0;
};

template <class Row>
struct UpGradeConfig {
  void Describe(Fields& fields);

  // Null for a level that the table lacks.
  const Row* Find(int level) const {
    return level >= 0 && level < static_cast<int>(targetConfig.size()) ? &targetConfig[level] : nullptr;
  }

  std::vector<Row> targetConfig;
};

// UpGradeConfig_Pistol, UpGradeConfig_ShotGun and so on, one for each kind with levels.
#define LEVEL_TABLE_TYPE(kind, Row, templateField, card) using UpGradeConfig_##kind = UpGradeConfig<Row>;
#define NO_LEVEL_TABLE(kind)
WEAPON_KINDS(LEVEL_TABLE_TYPE, NO_LEVEL_TABLE)
#undef LEVEL_TABLE_TYPE
#undef NO_LEVEL_TABLE

class WeaponUpGradeConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  // What the rows of all kinds share; null for a kind without a table or a level that it lacks.
  const Single_UpGradeConfig* FindRow(WeaponType type, int level) const;

  // UpGradeConfig_Pistol Pistol and so on: one member for each kind with levels, named as the kind.
#define LEVEL_TABLE_MEMBER(kind, Row, templateField, card) UpGradeConfig_##kind kind;
#define NO_LEVEL_TABLE(kind)
  WEAPON_KINDS(LEVEL_TABLE_MEMBER, NO_LEVEL_TABLE)
#undef LEVEL_TABLE_MEMBER
#undef NO_LEVEL_TABLE
};
