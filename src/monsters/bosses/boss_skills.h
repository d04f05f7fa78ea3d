// The records of the bosses' skills: when each may start, and the tuning of its attack.
#pragma once

#include <vector>

#include "engine/time/curve.h"

class Fields;

struct Boss_SkillBase {
  void Describe(Fields& fields);

  // Every bound is inclusive. The life is a share from 0 to 1.
  bool IsCanBeTrigger(float dis, float _bossBloodPercent, float _battleTime) const;
  void ResetCoolTime() { coolTimer = coolTimeMax; }
  void ResetCoolTime_Zero() { coolTimer = 0; }
  // One frame of the cooldown.
  void Update();
  void SetBaseData(const Boss_SkillBase& v) { *this = v; }

  float coolTimeMax = 0;  // seconds, from the end of the skill's state
  float coolTimer = 0;
  int triggerDisMax = 0;  // units from the hero
  int triggerDisMin = 0;
  int bossBloodPercent = 0;  // only with at most this much life left
  int battleTime = 0;
};

struct Skill_Charge : Boss_SkillBase {
  void Describe(Fields& fields);
  void SetData(const Skill_Charge& v) { *this = v; }

  int chargeDisPercent = 0;  // of the way to the hero
  int chargeSpeed = 0;
};

struct Skill_ChargeShooterCharge : Skill_Charge {};

struct Skill_NormalFire : Boss_SkillBase {
  void Describe(Fields& fields);

  float ButtleSpeed = 0;
  float ButtleAttackValue = 0;
};

struct Skill_Shield : Boss_SkillBase {
  void Describe(Fields& fields);

  int damageReductionPerecent = 0;
  int shieldTime = 0;
};

struct Skill_Thump : Boss_SkillBase {
  void Describe(Fields& fields);

  float thumpTimeScale = 0;  // the speed of the wind-up's clip
  float attackValue = 0;
};

struct Skill_LaserShoot : Boss_SkillBase {
  void Describe(Fields& fields);

  float laserAimTime = 0;
  float waitTime = 0;
  float attackValue = 0;
};

struct Skill_StaticForce : Boss_SkillBase {
  void Describe(Fields& fields);

  int slowDownTime = 0;
  int slowDownPerecent = 0;  // the speed that the hero keeps
};

// Calls up monsters of one kind.
struct Skill_Summon : Boss_SkillBase {
  void Describe(Fields& fields);

  int ID = 0;
  int summonNum = 0;
};

struct Skill_SummonLaster : Skill_Summon {};
struct Skill_SummonNorMonster : Skill_Summon {};
struct Skill_AroundSummonMonster : Skill_Summon {};

struct Skill_PoisonSphereBack : Boss_SkillBase {
  void Describe(Fields& fields);

  float rotateSpeed = 0;  // a fifth of the orbit's units a second
  float backSpeed = 0;    // out and back
  float attackValue = 0;
  float rotateTime = 0;
  float radius = 0;
  int summonNum = 0;  // spheres
};

struct ID_Num {
  void Describe(Fields& fields);

  int id = 0;  // a monster's
  int num = 0;
};

struct Skill_SummonToxinMonster : Boss_SkillBase {
  void Describe(Fields& fields);

  int dis_LR = 0;  // units to either side of the hero
  std::vector<ID_Num> iD_NumList;
};

struct Skill_ThrowPoison : Boss_SkillBase {
  void Describe(Fields& fields);

  Curve animationCurve;  // times throwHight: the upward speed over the share flown
  int throwHight = 0;
  float flySpeed = 0;
  float ToxinValue = 0;
  int throwNum = 0;
};

struct Skill_Laster : Boss_SkillBase {
  void Describe(Fields& fields);

  int laserAimTime = 0;
  int laserWaitTime = 0;
  int attackValue = 0;
};
