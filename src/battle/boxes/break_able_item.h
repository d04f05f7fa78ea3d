#pragma once

#include "monsters/monster_base.h"

class CircleCollider;
class SpriteView;

// A crate that breaks at the first hit and leaves one pickup. Weapons treat it as a monster, but it never
// counts as a kill.
class BreakAbleItem : public MonsterBase {
 public:
  void Describe(Fields& fields) override;

  void SetDeath() override;
  void OnDeath(const AttackDataRuntime& attackData) override;
  void Recycle() override;
  // The id of the item to drop.
  int DropTypeDrawCard() const;

 protected:
  void Created() override;
  void Deactivated() override;

 private:
  void ShowOpen(bool open);
  void ReturnToPool();

  Ref<SpriteView> boxClose;
  Ref<SpriteView> boxOpen;
  Ref<CircleCollider> goldBoxCollider;
};
