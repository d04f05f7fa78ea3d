/*
 * Decides when a skill may start, counts its cooldown down and names the fields of each kind of
 * skill. Describe is not virtual: each kind calls the base's version first and then adds its own
 * fields, so it has to be called on the actual type, as a call through Boss_SkillBase would name
 * only the shared ones.
 */
#include "monsters/bosses/boss_skills.h"

#include "engine/assets/fields.h"
#include "engine/time/time.h"

// All the conditions have to hold at once. With distances 2 to 6 and a bossBloodPercent of 50, a
// cooled skill passes at a distance of 6 and a life of 0.4, but not at 0.6. A caller that passes a
// life of 0 switches the life test off for any threshold from 0 up.
bool Boss_SkillBase::IsCanBeTrigger(float dis, float _bossBloodPercent, float _battleTime) const {
  return dis >= static_cast<float>(triggerDisMin) && dis <= static_cast<float>(triggerDisMax) &&
         coolTimer <= 0 && _bossBloodPercent <= static_cast<float>(bossBloodPercent) * 0.01f &&
         _battleTime >= static_cast<float>(battleTime);
}

void Boss_SkillBase::Update() {
  // The last step may go past zero: 0.01 less a frame of 0.016 leaves -0.006, and there it stops.
  // That is why readiness is tested with <= 0 and not with equality.
  if (coolTimer > 0) coolTimer -= Time::Delta();
}

void Boss_SkillBase::Describe(Fields& fields) {
  fields("coolTimeMax", coolTimeMax);
  // The running timer is a field too, so a skill can begin part of the way through its cooldown.
  fields("coolTimer", coolTimer);
  fields("triggerDisMax", triggerDisMax);
  fields("triggerDisMin", triggerDisMin);
  fields("bossBloodPercent", bossBloodPercent);
  fields("battleTime", battleTime);
}

// The run may go past the hero: at 120 percent and 5 units away it covers 6, plus what the last
// frame oversteps.
void Skill_Charge::Describe(Fields& fields) {
  Boss_SkillBase::Describe(fields);
  fields("chargeDisPercent", chargeDisPercent);
  fields("chargeSpeed", chargeSpeed);
}

void Skill_NormalFire::Describe(Fields& fields) {
  Boss_SkillBase::Describe(fields);
  fields("ButtleSpeed", ButtleSpeed);
  fields("ButtleAttackValue", ButtleAttackValue);
}

void Skill_Shield::Describe(Fields& fields) {
  Boss_SkillBase::Describe(fields);
  fields("damageReductionPerecent", damageReductionPerecent);
  fields("shieldTime", shieldTime);
}

void Skill_Thump::Describe(Fields& fields) {
  Boss_SkillBase::Describe(fields);
  fields("thumpTimeScale", thumpTimeScale);
  fields("attackValue", attackValue);
}

// The octopus passes these three values to its mesh once, during its set-up.
void Skill_LaserShoot::Describe(Fields& fields) {
  Boss_SkillBase::Describe(fields);
  fields("laserAimTime", laserAimTime);
  fields("waitTime", waitTime);
  fields("attackValue", attackValue);
}

void Skill_StaticForce::Describe(Fields& fields) {
  Boss_SkillBase::Describe(fields);
  fields("slowDownTime", slowDownTime);
  fields("slowDownPerecent", slowDownPerecent);
}

// Serves the three kinds derived from Skill_Summon as well, since they add no fields.
void Skill_Summon::Describe(Fields& fields) {
  Boss_SkillBase::Describe(fields);
  fields("ID", ID);
  fields("summonNum", summonNum);
}

void Skill_PoisonSphereBack::Describe(Fields& fields) {
  Boss_SkillBase::Describe(fields);
  fields("rotateSpeed", rotateSpeed);
  fields("backSpeed", backSpeed);
  fields("attackValue", attackValue);
  fields("rotateTime", rotateTime);
  fields("radius", radius);
  fields("summonNum", summonNum);
}

// An entry of a list and not a skill, so it has no base fields to name.
void ID_Num::Describe(Fields& fields) {
  fields("id", id);
  fields("num", num);
}

void Skill_SummonToxinMonster::Describe(Fields& fields) {
  Boss_SkillBase::Describe(fields);
  fields("dis_LR", dis_LR);
  fields("iD_NumList", iD_NumList);
}

void Skill_ThrowPoison::Describe(Fields& fields) {
  Boss_SkillBase::Describe(fields);
  fields("animationCurve", animationCurve);
  fields("throwHight", throwHight);
  fields("flySpeed", flySpeed);
  fields("ToxinValue", ToxinValue);
  fields("throwNum", throwNum);
}

// Whole numbers here, unlike in Skill_LaserShoot, and the wait goes by another name,
// laserWaitTime.
void Skill_Laster::Describe(Fields& fields) {
  Boss_SkillBase::Describe(fields);
  fields("laserAimTime", laserAimTime);
  fields("laserWaitTime", laserWaitTime);
  fields("attackValue", attackValue);
}
