#pragma once

#include <vector>

#include "monsters/bosses/boss_skill_loaders.h"
#include "monsters/bosses/state_machine_boss.h"

class PoisonSphere;

NAMED_ENUM(Boss_PoisonWizardEnum, none, follow, runAway, poisonSphereBack, summonMonster, throwPoison,
           charging, readyForCharge);

// The wizard: sends out a ring of spheres, summons monsters beside the hero, charges and, once it is wounded,
// throws poison.
class Boss_PoisonWizard
    : public StateMachineBoss<Boss_PoisonWizard, Boss_PoisonWizardEnum, Boss_PoisonWizardSkillLoader> {
 public:
  void Describe(Fields& fields) override;

  Ref<PoisonSphere> PoisonSphereTemplate;
  std::vector<Ref<PoisonSphere>> poisonSpheres;

 protected:
  void SetUp() override;
  void AddStates() override;
  void StopAttacks() override;
};
