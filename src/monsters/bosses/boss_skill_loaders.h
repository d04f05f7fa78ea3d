#pragma once

#include <vector>

#include "monsters/bosses/boss_skills.h"

// One boss's skills and their cooldowns. The table holds a loader of each kind with the authored values, and
// every boss copies them into its own.
class Boss_SkillLoader {
 public:
  Boss_SkillLoader() = default;
  Boss_SkillLoader(const Boss_SkillLoader&) = delete;
  // The list points into its own loader, so assigning one copies only the skills.
  Boss_SkillLoader& operator=(const Boss_SkillLoader&) { return *this; }
  virtual ~Boss_SkillLoader() = default;

  // Fills the list.
  virtual void OnInit() = 0;
  // One frame of every cooldown.
  void Update();
  // Puts every skill on its full cooldown.
  void Refresh();
  // Makes every skill ready.
  void Refresh_Zero();

  std::vector<Boss_SkillBase*> SkillList;
};

struct Boss_ChargeShooterSkillLoader : Boss_SkillLoader {
  void Describe(Fields& fields);
  void OnInit() override { SkillList = {&charage, &continuousFire, &aroundFire}; }
  void SetData(const Boss_ChargeShooterSkillLoader& v) { *this = v; }

  Skill_ChargeShooterCharge charage;
  Skill_NormalFire continuousFire;
  Skill_NormalFire aroundFire;
};

struct Boss_GolemSkillLoader : Boss_SkillLoader {
  void Describe(Fields& fields);
  void OnInit() override { SkillList = {&shoot, &shield, &thump, &golemCharge}; }
  void SetData(const Boss_GolemSkillLoader& v) { *this = v; }

  Skill_NormalFire shoot;
  Skill_Shield shield;
  Skill_Thump thump;
  Skill_Charge golemCharge;
};

struct Boss_OctopusLaserSkillLoader : Boss_SkillLoader {
  void Describe(Fields& fields);
  void OnInit() override { SkillList = {&laserShoot, &staticForce, &summonLaster, &octopusLaserCharge}; }
  void SetData(const Boss_OctopusLaserSkillLoader& v) { *this = v; }

  Skill_LaserShoot laserShoot;
  Skill_StaticForce staticForce;
  Skill_SummonLaster summonLaster;
  Skill_Charge octopusLaserCharge;
};

struct Boss_PoisonWizardSkillLoader : Boss_SkillLoader {
  void Describe(Fields& fields);
  void OnInit() override {
    SkillList = {&poisonSphereBack, &summonMonster, &throwPoison, &poisonWizardCharge};
  }
  void SetData(const Boss_PoisonWizardSkillLoader& v) { *this = v; }

  Skill_PoisonSphereBack poisonSphereBack;
  Skill_SummonToxinMonster summonMonster;
  Skill_ThrowPoison throwPoison;
  Skill_Charge poisonWizardCharge;
};

struct Boss_SummonLaserSkillLoader : Boss_SkillLoader {
  void Describe(Fields& fields);
  void OnInit() override {
    SkillList = {&aimAndShoot, &SummonNorMonster, &AroundSummonMonster, &SummonLaserCharge};
  }
  void SetData(const Boss_SummonLaserSkillLoader& v) { *this = v; }

  Skill_Laster aimAndShoot;
  Skill_SummonNorMonster SummonNorMonster;
  Skill_AroundSummonMonster AroundSummonMonster;
  Skill_Charge SummonLaserCharge;
};

struct TestBossSkillLoader : Boss_SkillLoader {
  void Describe(Fields& fields);
  void OnInit() override { SkillList = {&charage, &continuousFire}; }

  Boss_SkillBase charage;
  Boss_SkillBase continuousFire;
};
