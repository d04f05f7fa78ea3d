/*
 * Runs a boss that keeps its distance, as a set of states over the shared boss state machine.
 * Follow and RunAway act as hubs: their Choose picks the next skill or switches between the two by
 * distance. The laser state hands a callback to `laster` and stays until the beam reports back,
 * while the two summoning states put their effect in Cast. Setup runs in a fixed order: SetUp
 * fills the skills and distances, PrepareForFight resets them, and AddStates then builds states
 * that take those skills.
 */
#include "monsters/bosses/boss_summon_laser.h"

#include "data/config/boss_config.h"
#include "engine/engine.h"
#include "monsters/bosses/boss_states.h"
#include "monsters/projectiles/laster.h"

REGISTER_COMPONENT(Boss_SummonLaser);

namespace {

constexpr float kSummonScatter = 3;

class Boss_SummonLaser_Follow : public Boss_Follow<Boss_SummonLaser> {
 public:
  using Boss_Follow::Boss_Follow;

 protected:
  // The order of the tests is the priority, so retreat wins over a ready skill. With runAwayDis 4
  // and followDis 8, a hero at 3 makes it retreat, at 6 it picks a skill or stands still, and at 9
  // Move walks it closer.
  Choice Choose() const override {
    const auto& skills = user->BossSkill;
    if (user->dis < static_cast<float>(user->runAwayDis)) return State::runAway;
    if (IsReadyAtThisLife(skills.AroundSummonMonster)) return State::aroundSummonMonster;
    if (IsReady(skills.aimAndShoot)) return State::aimAndShoot;
    if (IsReady(skills.SummonLaserCharge)) return State::readyForCharge;
    return {};
  }
  void Move() override {
    if (user->dis >= static_cast<float>(user->followDis)) user->Walk(1);
  }
};

class Boss_SummonLaser_RunAway : public Boss_Follow<Boss_SummonLaser> {
 public:
  using Boss_Follow::Boss_Follow;

 protected:
  Choice Choose() const override {
    // Strictly greater here and strictly less in Follow: at exactly runAwayDis neither state
    // leaves for the other, so the boss does not flip between them.
    if (user->dis > static_cast<float>(user->runAwayDis)) return State::follow;
    // Follow never picks this skill, so the boss has to be retreating to use it.
    if (IsReady(user->BossSkill.SummonNorMonster)) return State::summonNorMonster;
    return {};
  }
  void Move() override { user->Walk(-1); }
};

using Boss_SummonLaser_ChargeReady = Boss_ChargeReady<Boss_SummonLaser>;
using Boss_SummonLaser_Charging = Boss_Charging<Boss_SummonLaser>;

// Lasts for one cycle of the laser.
class Boss_SummonLaser_AimAndShoot : public BossState<Boss_SummonLaser> {
 public:
  using BossState::BossState;

  void OnStart() override {
    const Skill_Laster& skill = user->BossSkill.aimAndShoot;
    user->PlayAnime("idle", true);
    // The state keeps no timer of its own. It ends through this callback, so the data must be in
    // place before TurnOn starts the beam.
    user->laster->SetData(
        *PlayerController::APlayerController()->bodyCenter, [this] { ShootCallBack(); },
        static_cast<float>(skill.laserAimTime), static_cast<float>(skill.laserWaitTime),
        static_cast<float>(skill.attackValue));
    user->laster->TurnOn();
  }
  void OnUpdate() override {
    user->FacingCorrection(false);
    user->laster->ImgAdjustment(user->FaceDir() > 0 ? 1 : -1);
  }
  void OnEnd() override {
    // Placed in OnEnd so that the beam goes out whichever way the state is left, and the cooldown
    // is reset on leaving rather than when aiming begins.
    user->laster->TurnOff();
    user->BossSkill.aimAndShoot.ResetCoolTime();
  }

  void ShootCallBack() { ChangeState(State::follow); }
};

class Boss_SummonLaser_SummonNor : public Boss_TimedSkill<Boss_SummonLaser, Skill_SummonNorMonster> {
 public:
  explicit Boss_SummonLaser_SummonNor(Boss_SummonLaser& boss)
      : Boss_TimedSkill(boss, boss.BossSkill.SummonNorMonster, {.clip = "skill_2", .loops = true}) {}

 protected:
  void Cast() override {
    // Half the way to the hero: with the boss at (0, 0) and the hero at (10, 4), the group centres
    // on (5, 2). The centre is taken once, and the monsters then get separate random offsets
    // around it.
    const Vec2 midPos = user->ePosition + user->ToPlayer() * 0.5f;
    for (int i = 0; i < skill.summonNum; ++i)
      BossBase::Summon(skill.ID, midPos + Random().InCircle() * kSummonScatter);
  }
};

class Boss_SummonLaser_AroundSummon : public Boss_TimedSkill<Boss_SummonLaser, Skill_AroundSummonMonster> {
 public:
  explicit Boss_SummonLaser_AroundSummon(Boss_SummonLaser& boss)
      : Boss_TimedSkill(boss, boss.BossSkill.AroundSummonMonster, {.clip = "skill_3", .loops = true}) {}

 protected:
  void Cast() override { user->SummonRing(skill); }
};

}  // namespace

void Boss_SummonLaser::Describe(Fields& fields) {
  BossBase::Describe(fields);
  fields("laster", laster);
}

void Boss_SummonLaser::SetUp() {
  // Must come before AddStates, whose states are built from the skills that this fills.
  TakeOver(config->summonLaserData);
  followDis = config->summonLaserData.followDis;
  runAwayDis = config->summonLaserData.runAwayDis;
}

void Boss_SummonLaser::AddStates() {
  fsm->AddState<Boss_SummonLaser_Follow>(State::follow);
  fsm->AddState<Boss_SummonLaser_RunAway>(State::runAway);
  fsm->AddState<Boss_SummonLaser_AimAndShoot>(State::aimAndShoot);
  fsm->AddState<Boss_SummonLaser_SummonNor>(State::summonNorMonster);
  fsm->AddState<Boss_SummonLaser_AroundSummon>(State::aroundSummonMonster);
  fsm->AddState<Boss_SummonLaser_ChargeReady>(State::readyForCharge);
  fsm->AddState<Boss_SummonLaser_Charging>(State::charging, BossSkill.SummonLaserCharge);
}

// Created calls this through Recycle before the state machine exists, so `laster` must already be
// set. Refresh_Zero comes after the Refresh in Created and so has the last word on the first life
// too.
void Boss_SummonLaser::PrepareForFight() {
  StopAttacks();
  BossSkill.Refresh_Zero();
}

// Also bound to bodyDeadAction, so the beam goes out at death without waiting for a state to end.
void Boss_SummonLaser::StopAttacks() { laster->TurnOff(); }
