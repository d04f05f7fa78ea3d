// The three kinds that carry a gun.
#pragma once

#include "monsters/kinds/state_machine_monster.h"

class Monster_ShooterGun;

namespace MonsterFSM {
NAMED_ENUM(MonsterShooterState, none, follow, shoot);
using MonsterAroundShooterState = MonsterShooterState;
using MonsterSpitterState = MonsterShooterState;
}  // namespace MonsterFSM

// Fires volleys while the hero is in range, and keeps walking in. Each volley is announced by a change of
// colour. The gun turns about the middle of the body.
class GunMonster : public StateMachineMonster<GunMonster, MonsterFSM::MonsterShooterState> {
 public:
  void Describe(Fields& fields) override;
  void Recycle() override;
  void UpdateState(MonsterFSM::MonsterShooterState v) override { monsterShooterState = v; }

  // From here to the point of the hero that it aims at.
  virtual Vec2 ToTarget() const { return ToPlayer(); }
  virtual void AimGun(Vec2 direction);
  // Counts one frame down; true, and counting anew, when the next volley is due.
  bool CheckShootCool();
  // Winds up and fires, unless it dies first.
  void StartVolley();

  MonsterFSM::MonsterShooterState monsterShooterState{};
  Ref<Monster_ShooterGun> shooterGun;
  float shootDistance = 0;
  float shootCoolTimeMax = 0;  // seconds between volleys
  float shootCoolTimer = 0;

 protected:
  void AddStates() override;
  virtual void Fire() = 0;

 private:
  Routine Volley();
};

// Fires aimed shots.
class Monster_Shooter : public GunMonster {
 public:
  void Describe(Fields& fields) override;
  Vec2 ToTarget() const override;
  void AimGun(Vec2 direction) override;
  void Shoot(const Node* /*target*/) { StartVolley(); }

  float buttleSpeed = 0;

 protected:
  void Fire() override;
};

// Fires a ring of spikes.
class Monster_AroundShooter : public GunMonster {
 public:
  void Describe(Fields& fields) override;

  float buttleSpeed = 0;

 protected:
  void Fire() override;
};

// Spits poison at the hero's feet.
class Monster_Toxin_Spitter : public GunMonster {
 protected:
  void Fire() override;
};
