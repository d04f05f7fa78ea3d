/*
 * Drives a boss that drops lasers where the hero stands, slows the hero and charges. The ring of
 * summoned monsters is not among the choices of the follow state: it comes as the next state after
 * the static field, without a test of its own range or cooldown. Two effects outlive the states
 * that cast them: the laser mesh, which leaves the boss's node while it works and has to be hung
 * back on it, and the hero's slow, which a delayed action lifts.
 */
#include "monsters/bosses/boss_octopus_laser.h"

#include "battle/effects/game_eff_controller.h"
#include "data/config/boss_config.h"
#include "engine/engine.h"
#include "framework/routines/routine_ctr.h"
#include "monsters/bosses/boss_states.h"
#include "monsters/bosses/laser_mesh.h"

REGISTER_COMPONENT(Boss_OctopusLaser);

namespace {

// How long the boss stands in the static state. The slow has its own length, slowDownTime.
constexpr float kStaticFieldSeconds = 2;
constexpr std::string_view kSlowedEffect = "静电减速";

// Assigns the factor and does not multiply by it, so slows do not add up and 1 gives back the full
// speed. The hero is looked up on each call, and without one nothing happens.
void SetPlayerSpeed(float factor) {
  if (const Ref<PlayerController> player = PlayerController::APlayerController()) player->speedMul = factor;
}

// A slow that nothing shows would feel like a stuck stick.
void ShowSlowed(int seconds) {
  if (const Ref<PlayerController> player = PlayerController::APlayerController()) {
    GameEffController::Instance()->PlayFollowParticleEff(*player->bodyCenter, kSlowedEffect, seconds,
                                                         GameSortLayerType::SceneEffect);
  }
}

class Boss_OctopusLaser_Follow : public Boss_Follow<Boss_OctopusLaser> {
 public:
  using Boss_Follow::Boss_Follow;

 protected:
  // Tested from the top, so the charge is left for when the lasers and the static field are
  // cooling down or out of range. No skill here heeds its life threshold.
  Choice Choose() const override {
    const auto& skills = user->BossSkill;
    if (IsReady(skills.laserShoot)) return State::lasterShoot;
    if (IsReady(skills.staticForce)) return State::staticForce;
    if (IsReady(skills.octopusLaserCharge)) return State::chargeReady;
    return {};
  }
};

using Boss_OctopusLaser_ChargeReady = Boss_ChargeReady<Boss_OctopusLaser>;
using Boss_OctopusLaser_Charging = Boss_Charging<Boss_OctopusLaser>;

class Boss_OctopusLaser_LaserShoot : public Boss_TimedSkill<Boss_OctopusLaser, Skill_LaserShoot> {
 public:
  explicit Boss_OctopusLaser_LaserShoot(Boss_OctopusLaser& boss)
      : Boss_TimedSkill(boss, boss.BossSkill.laserShoot, {"skill_1"}) {}

 protected:
  void Cast() override {
    const Ref<PlayerController> player = PlayerController::APlayerController();
    // Without a hero no laser appears, yet the state still runs its second and restarts the
    // cooldown.
    if (!player) return;
    LaserMesh& mesh = *user->laserMesh;
    mesh.node().SetPosition(player->ePosition);
    mesh.node().SetParent(user->node().Parent());  // so that it stays put while the boss moves
    mesh.TurnOn();
  }
};

class Boss_OctopusLaser_StaticForce : public Boss_TimedSkill<Boss_OctopusLaser, Skill_StaticForce> {
 public:
  explicit Boss_OctopusLaser_StaticForce(Boss_OctopusLaser& boss)
      : Boss_TimedSkill(boss, boss.BossSkill.staticForce,
                        {.clip = "skill_2", .seconds = kStaticFieldSeconds, .next = State::summonLaser}) {}

 protected:
  void Cast() override {
    // The percentage is what remains: 40 leaves the hero at 0.4 of the speed.
    SetPlayerSpeed(static_cast<float>(skill.slowDownPerecent) * 0.01f);
    ShowSlowed(skill.slowDownTime);
    // Captures neither the boss nor the state, so giving the speed back depends on neither of them
    // being there.
    RoutineCtr::DelayDoAction(static_cast<float>(skill.slowDownTime), [] { SetPlayerSpeed(1); });
  }
};

class Boss_OctopusLaser_SummonLaster : public Boss_TimedSkill<Boss_OctopusLaser, Skill_SummonLaster> {
 public:
  explicit Boss_OctopusLaser_SummonLaster(Boss_OctopusLaser& boss)
      : Boss_TimedSkill(boss, boss.BossSkill.summonLaster, {"skill_3"}) {}

 protected:
  void Cast() override { user->SummonRing(skill); }
};

}  // namespace

void Boss_OctopusLaser::Describe(Fields& fields) {
  BossBase::Describe(fields);
  fields("laserMesh", laserMesh);
}

// The mesh's times and damage come out of BossSkill, so TakeOver has to run first. They are handed
// over once, and later changes to the skill do not reach the mesh. The callback undoes the change
// of parent that the cast makes.
void Boss_OctopusLaser::SetUp() {
  TakeOver(config->octopusLaserData);
  const Skill_LaserShoot& skill = BossSkill.laserShoot;
  laserMesh->SetData([this] { laserMesh->node().SetParent(&node()); }, skill.laserAimTime, skill.waitTime,
                     skill.attackValue);
  laserMesh->TurnOff();
}

void Boss_OctopusLaser::AddStates() {
  fsm->AddState<Boss_OctopusLaser_Follow>(State::follow);
  fsm->AddState<Boss_OctopusLaser_LaserShoot>(State::lasterShoot);
  fsm->AddState<Boss_OctopusLaser_StaticForce>(State::staticForce);
  fsm->AddState<Boss_OctopusLaser_SummonLaster>(State::summonLaser);
  fsm->AddState<Boss_OctopusLaser_ChargeReady>(State::chargeReady);
  fsm->AddState<Boss_OctopusLaser_Charging>(State::charging, BossSkill.octopusLaserCharge);
}

// An attack may be cut short while the mesh hangs from the boss's parent. Taking it back here
// keeps it with the boss without waiting for the callback.
void Boss_OctopusLaser::StopAttacks() {
  laserMesh->TurnOff();
  laserMesh->node().SetParent(&node());
}
