// The weapons' base stats and looks. What changes with their level is in weapon_upgrade_config.h.
#pragma once

#include <string>
#include <vector>

#include "data/config/row_index.h"
#include "data/enums.h"
#include "engine/assets/asset.h"

class Sprite;

struct SingleWeaponConfig {
  void Describe(Fields& fields);

  WeaponType weaponType = WeaponType::Pistol;
  float AttackValue = 0;
  float CriticalValue = 0;   // chance, as a fraction of 1
  float CriticalDamage = 0;  // a critical hit deals this plus 2 times the damage
  float ShootSpeed = 0;      // shots a second
  float KnockBackDis = 0;
  float AttackRange = 0;
  int StrikeCount = 0;     // monsters that a bullet passes through
  float PercingValue = 0;  // fraction of its attack lost at each of them
  float ContinueTime = 0;  // seconds that a cycling weapon is active
  float IdleTime = 0;      // and that it rests
};

class WeaponConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Process();

  std::vector<SingleWeaponConfig> weaponConfigList;
  RowIndex<WeaponType, SingleWeaponConfig> WeaponDict;
};

struct SingleWeaponData {
  void Describe(Fields& fields);

  Ref<Sprite> main_weaponImg;   // the icon
  Ref<Sprite> held_weaponImg;   // in the hero's hand
  Ref<Sprite> other_weaponImg;  // the flamethrower's fuel pack
  // Keys of the string table.
  std::string description;
  std::string englishName;
};

struct SingleWeaponRes {
  void Describe(Fields& fields);

  WeaponType weaponType = WeaponType::Pistol;
  std::vector<SingleWeaponData> weaponLvRes;
};

class WeaponResConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Process();

  // A weapon looks the same at every level. Null for a kind without looks.
  const SingleWeaponData* GetWeaponData(WeaponType type, int level) const;

  std::vector<SingleWeaponRes> allWeaponResList;
  RowIndex<WeaponType, SingleWeaponRes> weaponResDict;
};
