#pragma once

#include "monsters/bosses/boss_skill_loaders.h"
#include "monsters/bosses/state_machine_boss.h"

class LaserMesh;

NAMED_ENUM(Boss_OctopusLaserEnum, none, follow, lasterShoot, staticForce, summonLaser, charging, chargeReady);

// The octopus: drops a mesh of lasers on the hero, slows the hero and then summons a ring, and charges.
class Boss_OctopusLaser
    : public StateMachineBoss<Boss_OctopusLaser, Boss_OctopusLaserEnum, Boss_OctopusLaserSkillLoader> {
 public:
  void Describe(Fields& fields) override;

  Ref<LaserMesh> laserMesh;  // a child, but not while it is at work

 protected:
  void SetUp() override;
  void AddStates() override;
  void StopAttacks() override;
};
