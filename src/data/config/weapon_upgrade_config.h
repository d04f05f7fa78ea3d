// What each weapon is like at each of its levels: row L of a kind's targetConfig is its level L.
#pragma once

#include <vector>

#include "data/enums.h"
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

using UpGradeConfig_Pistol = UpGradeConfig<Single_UpGradeConfig_Pistol>;
using UpGradeConfig_ShotGun = UpGradeConfig<Single_UpGradeConfig_ShotGun>;
using UpGradeConfig_SMG = UpGradeConfig<Single_UpGradeConfig_SMG>;
using UpGradeConfig_MSR = UpGradeConfig<Single_UpGradeConfig_MSR>;
using UpGradeConfig_Fire = UpGradeConfig<Single_UpGradeConfig_Fire>;
using UpGradeConfig_Rocket = UpGradeConfig<Single_UpGradeConfig_Rocket>;
using UpGradeConfig_CrossBow = UpGradeConfig<Single_UpGradeConfig_CrossBow>;
using UpGradeConfig_Gatling = UpGradeConfig<Single_UpGradeConfig_Gatling>;
using UpGradeConfig_FireBottle = UpGradeConfig<Single_UpGradeConfig_FireBottle>;
using UpGradeConfig_Mine = UpGradeConfig<Single_UpGradeConfig_Mine>;
using UpGradeConfig_Gear = UpGradeConfig<Single_UpGradeConfig_Gear>;
using UpGradeConfig_Knift = UpGradeConfig<Single_UpGradeConfig_Knift>;
using UpGradeConfig_Shield = UpGradeConfig<Single_UpGradeConfig_Shield>;
using UpGradeConfig_Thunder = UpGradeConfig<Single_UpGradeConfig_Thunder>;
using UpGradeConfig_Boomerang = UpGradeConfig<Single_UpGradeConfig_Boomerang>;
using UpGradeConfig_Brick = UpGradeConfig<Single_UpGradeConfig_Brick>;
using UpGradeConfig_Drill = UpGradeConfig<Single_UpGradeConfig_Brick>;  // drills grow as bricks do

class WeaponUpGradeConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  // What the rows of all kinds share; null for a kind without a table or a level that it lacks.
  const Single_UpGradeConfig* FindRow(WeaponType type, int level) const;

  UpGradeConfig_Pistol Pistol;
  UpGradeConfig_ShotGun ShotGun;
  UpGradeConfig_SMG SMG;
  UpGradeConfig_MSR MSR;
  UpGradeConfig_Fire Fire;
  UpGradeConfig_Rocket Rocket;
  UpGradeConfig_CrossBow CrossBow;
  UpGradeConfig_Gatling Gatling;
  UpGradeConfig_FireBottle FireBottle;
  UpGradeConfig_Mine Mine;
  UpGradeConfig_Gear Gear;
  UpGradeConfig_Knift Knift;
  UpGradeConfig_Shield Shield;
  UpGradeConfig_Thunder Thunder;
  UpGradeConfig_Boomerang Boomerang;
  UpGradeConfig_Brick Brick;
  UpGradeConfig_Drill Drill;
};
