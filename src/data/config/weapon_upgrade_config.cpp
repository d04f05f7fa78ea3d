#include "data/config/weapon_upgrade_config.h"

#include "engine/assets/fields.h"

REGISTER_TABLE(WeaponUpGradeConfig);

void Single_UpGradeConfig::Describe(Fields& fields) { fields("attackUp", attackUp); }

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

template <class Row>
void UpGradeConfig<Row>::Describe(Fields& fields) {
  fields("targetConfig", targetConfig);
}

void WeaponUpGradeConfig::Describe(Fields& fields) {
  fields("Pistol", Pistol);
  fields("ShotGun", ShotGun);
  fields("SMG", SMG);
  fields("MSR", MSR);
  fields("Fire", Fire);
  fields("Rocket", Rocket);
  fields("CrossBow", CrossBow);
  fields("Gatling", Gatling);
  fields("FireBottle", FireBottle);
  fields("Mine", Mine);
  fields("Gear", Gear);
  fields("Knift", Knift);
  fields("Shield", Shield);
  fields("Thunder", Thunder);
  fields("Boomerang", Boomerang);
  fields("Brick", Brick);
  fields("Drill", Drill);
}

const Single_UpGradeConfig* WeaponUpGradeConfig::FindRow(WeaponType type, int level) const {
  switch (type) {
    case WeaponType::Pistol:
      return Pistol.Find(level);
    case WeaponType::ShotGun:
      return ShotGun.Find(level);
    case WeaponType::SMG:
      return SMG.Find(level);
    case WeaponType::MSR:
      return MSR.Find(level);
    case WeaponType::Fire:
      return Fire.Find(level);
    case WeaponType::Rocket:
      return Rocket.Find(level);
    case WeaponType::CrossBow:
      return CrossBow.Find(level);
    case WeaponType::Gatling:
      return Gatling.Find(level);
    case WeaponType::FireBottle:
      return FireBottle.Find(level);
    case WeaponType::Mine:
      return Mine.Find(level);
    case WeaponType::Gear:
      return Gear.Find(level);
    case WeaponType::Knift:
      return Knift.Find(level);
    case WeaponType::Shield:
      return Shield.Find(level);
    case WeaponType::Thunder:
      return Thunder.Find(level);
    case WeaponType::Boomerang:
      return Boomerang.Find(level);
    case WeaponType::Brick:
      return Brick.Find(level);
    case WeaponType::Drill:
      return Drill.Find(level);
    case WeaponType::FireBackpack:
    case WeaponType::m16:
      break;
  }
  return nullptr;
}
