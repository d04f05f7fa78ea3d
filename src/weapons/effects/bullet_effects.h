// The small on-hit effects. Burning and blasts have files of their own.
#pragma once

#include "weapons/effects/weapon_eff_base.h"

// Pushes the monster along the shot. Bosses and boxes stand firm.
class Weapon_KnockBackEff : public WeaponEffBase {
 public:
  void TriggerEff(const AttackDataRuntime& attackData) override;
  void SetKnockBackDis(float distance) { knockBackDistance = distance; }

  float knockBackDistance = 3;
};

// Lets the bullet survive `strikeCount` hits, and takes it back at the next.
class Weapon_StrikeEff : public WeaponEffBase {
 public:
  void TriggerEff(const AttackDataRuntime& attackData) override;
  Weapon_StrikeEff& SetStrikeCount(int count);
  Weapon_StrikeEff& SetPiercingValue(float value);

  int strikeCount = 2;
  float piercing = 0;  // the weapon's decay; the damage after a pierce follows the shot's record alone
};

// Turns the bullet towards another living monster, which need not be near.
class Weapon_KickBackEff : public WeaponEffBase {
 public:
  void TriggerEff(const AttackDataRuntime& attackData) override;
};

// Holds the monster still for a while.
class Weapon_DizzyEff : public WeaponEffBase {
 public:
  void TriggerEff(const AttackDataRuntime& attackData) override;
  void SetDizzySecond(float seconds) { dizzySecond = seconds; }

  float dizzySecond = 0;
};

// Sends two piercing bullets on from the monster, one to either side.
class Weapon_SplitEff : public WeaponEffBase {
 public:
  void TriggerEff(const AttackDataRuntime& attackData) override;
};

// Heals the hero by a fraction of the damage.
class Weapon_FetchBloodEff : public WeaponEffBase {
 public:
  void TriggerEff(const AttackDataRuntime& attackData) override;
  void SetFetchBloodPercent(float fraction) { fetchBloodPercent = fraction; }

  float fetchBloodPercent = 0;
};
