#pragma once

#include "engine/scene/layers.h"
#include "weapons/thrown/cycle_weapon.h"

// Strikes random monsters in view, each together with all around it.
class Weapon_Thunder : public CycleWeapon {
 public:
  Weapon_Thunder() : CycleWeapon(Cycle::Volley) {}

 protected:
  void Created() override;
  void ReadLevel(int level) override;
  Routine Shoot() override;
  void ShootStep(int index) override;

 private:
  void Query(Vec2 center, float radius);

  LayerMask mMonsterLayerMask;
  std::vector<Collider*> hitCollider;               // what the last query found
  std::vector<Ref<MonsterBase>> mCatchMonsterList;  // those that this volley may strike, even if they die
};

// A bolt is only an effect: nothing flies.
class ThunderFlyObj : public Component {};
