#pragma once

#include "engine/core/math.h"

class BulletBase;
class MonsterBase;
class Node;

// One hit. It lasts only as long as the call that deals it.
struct AttackDataRuntime {
  BulletBase* bullet_attacker = nullptr;  // none for every source but a bullet
  MonsterBase* hurtTarget = nullptr;
  float attackValue = 0;  // after the critical roll
  bool isCritical = false;
  Vec2 hitDir{0};  // zero for area and burn damage
};

// What a weapon can hit.
class IWeaponTarget {
 public:
  virtual ~IWeaponTarget() = default;

  // True when this hit killed it.
  virtual bool OnHurt(const AttackDataRuntime& attackData) = 0;
  // The node to aim at.
  virtual Node& GetTarget() const = 0;
};
