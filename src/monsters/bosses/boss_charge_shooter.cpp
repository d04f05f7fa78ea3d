/*
 * Runs a boss that walks at the hero until a skill is ready, then spends a state or two on it. A
 * charge passes through a warning state into the run, while either volley leads back to following
 * after one second. The states hold references into the boss's own BossSkill, so the cooldowns
 * they restart are the ones that the next choice reads.
 */
#include "monsters/bosses/boss_charge_shooter.h"

#include "data/config/boss_config.h"
#include "engine/engine.h"
#include "monsters/bosses/boss_states.h"
#include "monsters/projectiles/monster_shooter_gun.h"

REGISTER_COMPONENT(Boss_ChargeShooter);

namespace {

class Boss_ChargeShooter_Follow : public Boss_Follow<Boss_ChargeShooter> {
 public:
  using Boss_Follow::Boss_Follow;

 protected:
  // The order is the priority: a ready charge hides both volleys. Only the ring heeds its life
  // threshold, so with a bossBloodPercent of 50 it is passed over at a life of 0.6. An empty
  // choice keeps the boss walking.
  Choice Choose() const override {
    const auto& skills = user->BossSkill;
    if (IsReady(skills.charage)) return State::readyForCharge;
    if (IsReady(skills.continuousFire)) return State::continuousFire;
    if (IsReadyAtThisLife(skills.aroundFire)) return State::aroundFire;
    return {};
  }
};

using Boss_ChargeShooter_ChargeReady = Boss_ChargeReady<Boss_ChargeShooter>;
using Boss_ChargeShooter_Charging = Boss_Charging<Boss_ChargeShooter>;

class Boss_ChargeShooter_ContinueFire : public Boss_TimedSkill<Boss_ChargeShooter, Skill_NormalFire> {
 public:
  explicit Boss_ChargeShooter_ContinueFire(Boss_ChargeShooter& boss)
      : Boss_TimedSkill(boss, boss.BossSkill.continuousFire, {"skill_2"}) {}

 protected:
  void Cast() override {
    // The gun is turned once, before the volley, so the shots go by where the hero stands at the
    // cast.
    user->Aim(*user->shooterGun_Three);
    BossBase::Fire(*user->shooterGun_Three, skill);
  }
};

class Boss_ChargeShooter_AroundFire : public Boss_TimedSkill<Boss_ChargeShooter, Skill_NormalFire> {
 public:
  explicit Boss_ChargeShooter_AroundFire(Boss_ChargeShooter& boss)
      : Boss_TimedSkill(boss, boss.BossSkill.aroundFire, {"skill_2"}) {}

 protected:
  void Cast() override { BossBase::Fire(*user->shooterGun_Around, skill); }
};

}  // namespace

void Boss_ChargeShooter::Describe(Fields& fields) {
  BossBase::Describe(fields);
  fields("shooterGun_Three", shooterGun_Three);
  fields("shooterGun_Around", shooterGun_Around);
}

void Boss_ChargeShooter::SetUp() { TakeOver(config->chargeShooterData); }

void Boss_ChargeShooter::AddStates() {
  fsm->AddState<Boss_ChargeShooter_Follow>(State::follow);
  // The skill goes in by reference, as the run restarts its cooldown when it ends.
  fsm->AddState<Boss_ChargeShooter_Charging>(State::charging, BossSkill.charage, "skill_1_2");
  fsm->AddState<Boss_ChargeShooter_ChargeReady>(State::readyForCharge, "skill_1_1");
  fsm->AddState<Boss_ChargeShooter_AroundFire>(State::aroundFire);
  fsm->AddState<Boss_ChargeShooter_ContinueFire>(State::continuousFire);
}
