/*
 * Drives a boss with four attacks, which its follow state picks by priority. The volley and the
 * shield each hold it for one second, while the thump and the charge take two states apiece, a
 * wind-up and then the attack, and only the second restarts the cooldown. The shield and the
 * thump's area on the ground belong to the boss and not to a state, so leaving a state does not
 * clear them; StopAttacks does, also before a fight.
 */
#include "monsters/bosses/boss_golem.h"

#include "battle/effects/game_eff_controller.h"
#include "data/config/boss_config.h"
#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "framework/routines/routine_ctr.h"
#include "monsters/bosses/boss_states.h"
#include "monsters/bosses/skill_obj_thump.h"
#include "monsters/monster_animation.h"
#include "monsters/projectiles/monster_shooter_gun.h"

REGISTER_COMPONENT(Boss_Golem);

namespace {

constexpr int kThumpEffectSeconds = 2;

class Boss_Golem_Follow : public Boss_Follow<Boss_Golem> {
 public:
  using Boss_Follow::Boss_Follow;

  // Boss_Follow would decide here as well. This boss decides in WhyChange, so OnUpdate only turns
  // it; deciding in both would walk two steps a frame.
  void OnUpdate() override { user->FacingCorrection(false); }
  void WhyChange() override { Decide(); }

 protected:
  // The first ready skill wins, so the charge gets its turn only when the other three are cooling
  // down or out of bounds. The shield is the one skill here whose life threshold counts.
  Choice Choose() const override {
    const auto& skills = user->BossSkill;
    if (IsReady(skills.shoot)) return State::shoot;
    if (IsReadyAtThisLife(skills.shield)) return State::shield;
    if (IsReady(skills.thump)) return State::thumpReady;
    if (IsReady(skills.golemCharge)) return State::chargeReady;
    return {};
  }
};

using Boss_Golem_ChargeReady = Boss_ChargeReady<Boss_Golem>;
using Boss_Golem_Charging = Boss_Charging<Boss_Golem>;

class Boss_Golem_Shoot : public Boss_TimedSkill<Boss_Golem, Skill_NormalFire> {
 public:
  explicit Boss_Golem_Shoot(Boss_Golem& boss) : Boss_TimedSkill(boss, boss.BossSkill.shoot, {"skill_1"}) {}

 protected:
  void Cast() override {
    user->Aim(*user->shooterGun);
    BossBase::Fire(*user->shooterGun, skill);
  }
};

class Boss_Golem_Shield : public Boss_TimedSkill<Boss_Golem, Skill_Shield> {
 public:
  explicit Boss_Golem_Shield(Boss_Golem& boss) : Boss_TimedSkill(boss, boss.BossSkill.shield, {"skill_2"}) {}

 protected:
  // The shield outlasts this state: with a shieldTime of 5, the golem follows again after 1 second
  // and lowers the shield after 5. The delayed action therefore holds the golem and not the state,
  // and checks that the golem is still there.
  void Cast() override {
    user->RaiseShield(skill.damageReductionPerecent);
    RoutineCtr::DelayDoAction(static_cast<float>(skill.shieldTime), [golem = Ref<Boss_Golem>(user)] {
      if (golem) golem->DropShield();
    });
  }
};

// Lasts as long as the wind-up's clip, which also fills the area on the ground.
class Boss_Golem_ThumpReady : public BossState<Boss_Golem> {
 public:
  using BossState::BossState;

  // No timer ends this state: the clip's completion calls Strike, so thumpTimeScale also sets how
  // soon the blow comes. The clip must not loop, and the handler is added anew for each playback.
  void OnStart() override {
    mTrackEntry = &user->mSkeletonAnimation->Play(MonsterAnimationTrack::sustain, "skill_3_1", false);
    mTrackEntry->speed = user->BossSkill.thump.thumpTimeScale;
    mTrackEntry->completed.Add(this, &Boss_Golem_ThumpReady::Strike);
    user->skillNorHitObj->ReStart();
  }
  void OnUpdate() override {
    // The share of the clip that has played is the size: 0.6 of 1.2 seconds gives 0.5.
    if (mTrackEntry) user->skillNorHitObj->SetSize(mTrackEntry->Elapsed() / mTrackEntry->Duration());
  }

 private:
  // The clip plays on while a dead golem spins away.
  void Strike() {
    if (!user->isDeath) ChangeState(State::thumping);
  }

  Ref<Playback> mTrackEntry;
};

class Boss_Golem_Thumping : public BossState<Boss_Golem> {
 public:
  using BossState::BossState;

  // The blow lands as the state starts. The clip then only holds the golem in place until its
  // completion leads back to following.
  void OnStart() override {
    user->PlayAnime("skill_3_2", false, MonsterAnimationTrack::sustain,
                    [this] { ChangeState(State::follow); });
    user->skillNorHitObj->Hit(user->BossSkill.thump.attackValue);
    GameEffController::Instance()->PlayParticleEff("Boss_exp", user->node().Position(), kThumpEffectSeconds,
                                                   GameSortLayerType::GroundEffect);
  }
  // The wind-up leaves the cooldown alone, so it runs from the end of the blow.
  void OnEnd() override { user->BossSkill.thump.ResetCoolTime(); }
};

}  // namespace

void Boss_Golem::Describe(Fields& fields) {
  BossBase::Describe(fields);
  fields("shooterGun", shooterGun);
  fields("skillNorHitObj", skillNorHitObj);
  fields("shieldObj", shieldObj);
}

void Boss_Golem::SetUp() { TakeOver(config->golemData); }

void Boss_Golem::AddStates() {
  fsm->AddState<Boss_Golem_Follow>(State::follow);
  fsm->AddState<Boss_Golem_Shoot>(State::shoot);
  fsm->AddState<Boss_Golem_Shield>(State::shield);
  fsm->AddState<Boss_Golem_ThumpReady>(State::thumpReady);
  fsm->AddState<Boss_Golem_Thumping>(State::thumping);
  fsm->AddState<Boss_Golem_ChargeReady>(State::chargeReady);
  fsm->AddState<Boss_Golem_Charging>(State::charging, BossSkill.golemCharge);
}

void Boss_Golem::RaiseShield(int percent) {
  DamageReduction = percent;
  shieldObj->SetActive(true);
}

// Reached from the shield's delayed action and from StopAttacks, in either order. It sets fixed
// values and does not subtract what RaiseShield added, so a second call changes nothing.
void Boss_Golem::DropShield() {
  DamageReduction = 0;
  shieldObj->SetActive(false);
}

void Boss_Golem::StopAttacks() {
  DropShield();
  skillNorHitObj->TurnOff();
}
