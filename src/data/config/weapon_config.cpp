/*
 * Loads two separate tables about weapons, one of base stats and one of sprites and text keys.
 * Each indexes its own rows by weaponType in Process, so a kind can be present in one and absent
 * from the other.
 */
#include "data/config/weapon_config.h"

#include "engine/assets/fields.h"
#include "engine/graphics/sprite.h"

REGISTER_TABLE(WeaponConfig);
REGISTER_TABLE(WeaponResConfig);

void SingleWeaponConfig::Describe(Fields& fields) {
  fields("weaponType", weaponType);
  fields("AttackValue", AttackValue);
  fields("CriticalValue", CriticalValue);
  fields("CriticalDamage", CriticalDamage);
  fields("ShootSpeed", ShootSpeed);
  fields("KnockBackDis", KnockBackDis);
  fields("AttackRange", AttackRange);
  fields("StrikeCount", StrikeCount);
  fields("PercingValue", PercingValue);
  fields("ContinueTime", ContinueTime);
  fields("IdleTime", IdleTime);
}

void WeaponConfig::Describe(Fields& fields) { fields("weaponConfigList", weaponConfigList); }

void WeaponConfig::Process() { WeaponDict.Build(weaponConfigList, &SingleWeaponConfig::weaponType); }

void SingleWeaponData::Describe(Fields& fields) {
  fields("main_weaponImg", main_weaponImg);
  fields("held_weaponImg", held_weaponImg);
  fields("other_weaponImg", other_weaponImg);
  fields("description", description);
  fields("englishName", englishName);
}

void SingleWeaponRes::Describe(Fields& fields) {
  fields("weaponType", weaponType);
  fields("weaponLvRes", weaponLvRes);
}

void WeaponResConfig::Describe(Fields& fields) { fields("allWeaponResList", allWeaponResList); }

// GetWeaponData searches this index, so it has to be built before looks are asked for.
void WeaponResConfig::Process() { weaponResDict.Build(allWeaponResList, &SingleWeaponRes::weaponType); }

const SingleWeaponData* WeaponResConfig::GetWeaponData(WeaponType type, int /*level*/) const {
  const SingleWeaponRes* looks = weaponResDict.Find(type);
  // The level is ignored and the first entry serves for all of them. A row with an empty list
  // counts as having no looks, since front() needs at least one element.
  return looks && !looks->weaponLvRes.empty() ? &looks->weaponLvRes.front() : nullptr;
}
