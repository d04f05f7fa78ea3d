/*
 * Drives a boss that fights mostly through things it sends out: spheres, monsters and globs of
 * poison. Each cast happens at once and holds the boss for a second, while what it sent moves on
 * by itself. The spheres are made once in SetUp, owned as children of the boss and used again by
 * each cast, whereas the globs come from the shared pool at each throw. StopAttacks therefore has
 * to put the boss's own spheres away.
 */
#include "monsters/bosses/boss_poison_wizard.h"

#include "battle/pools/object_pool_controller.h"
#include "data/config/boss_config.h"
#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "monsters/bosses/boss_states.h"
#include "monsters/bosses/monster_toxin_pw.h"
#include "monsters/bosses/poison_sphere.h"

REGISTER_COMPONENT(Boss_PoisonWizard);

namespace {

// Where the spheres start, in units from the boss. The skill's own radius goes to the spheres in
// SetUp.
constexpr float kSphereStartRadius = 1;
constexpr float kSummonScatter = 2;
constexpr float kThrowDistance = 10;
constexpr float kPuddleSeconds = 5;

class Boss_PoisonWizard_Follow : public Boss_Follow<Boss_PoisonWizard> {
 public:
  using Boss_Follow::Boss_Follow;

  void OnStart() override {
    // The base starts the clip first, so the speed set below has the last word whatever PlayAnime
    // does to it.
    Boss_Follow::OnStart();
    user->mSkeletonAnimation->speed = 1;  // its walk is the one clip that is authored in real seconds
  }

 protected:
  // The first ready skill wins. With a bossBloodPercent of 50, the throw is skipped at a life of
  // 0.6 and the charge is tried in its place; at 0.4 the throw comes before the charge.
  Choice Choose() const override {
    const auto& skills = user->BossSkill;
    if (IsReady(skills.poisonSphereBack)) return State::poisonSphereBack;
    if (IsReady(skills.summonMonster)) return State::summonMonster;
    if (IsReadyAtThisLife(skills.throwPoison)) return State::throwPoison;
    if (IsReady(skills.poisonWizardCharge)) return State::readyForCharge;
    return {};
  }
};

using Boss_PoisonWizard_ChargeReady = Boss_ChargeReady<Boss_PoisonWizard>;
using Boss_PoisonWizard_Charging = Boss_Charging<Boss_PoisonWizard>;

class Boss_PoisonWizard_PoisonSphereBack : public Boss_TimedSkill<Boss_PoisonWizard, Skill_PoisonSphereBack> {
 public:
  explicit Boss_PoisonWizard_PoisonSphereBack(Boss_PoisonWizard& boss)
      : Boss_TimedSkill(boss, boss.BossSkill.poisonSphereBack, {"skill_1"}) {}

 protected:
  // The spheres share the ring evenly by their index, so 4 of them start 90 degrees apart. Each is
  // placed before it is switched on and sent off. With no spheres the cast does nothing, but the
  // state still takes its time.
  void Cast() override {
    const int count = static_cast<int>(user->poisonSpheres.size());
    for (int i = 0; i < count; ++i) {
      PoisonSphere& sphere = *user->poisonSpheres[i];
      sphere.node().SetPosition(user->RingPlace(i, count, kSphereStartRadius));
      sphere.node().SetActive(true);
      sphere.MoveSphere();
    }
  }
};

class Boss_PoisonWizard_SummonToxinMonster
    : public Boss_TimedSkill<Boss_PoisonWizard, Skill_SummonToxinMonster> {
 public:
  explicit Boss_PoisonWizard_SummonToxinMonster(Boss_PoisonWizard& boss)
      : Boss_TimedSkill(boss, boss.BossSkill.summonMonster, {"skill_2"}) {}

 protected:
  void Cast() override {
    // Read once, so that all the groups gather around the same spot.
    const Vec2 hero = PlayerController::APlayerController()->ePosition;
    for (const ID_Num& kind : skill.iD_NumList) {
      for (int i = 0; i < kind.num; ++i) {
        // Even indices go to the positive side and odd ones to the negative, starting over for
        // each kind. With a num of 3 and a dis_LR of 4, the offsets are 4, -4 and 4, before the
        // scatter that keeps them from standing on one point.
        const Vec2 side(i % 2 == 0 ? skill.dis_LR : -skill.dis_LR, 0);
        BossBase::Summon(kind.id, hero + side + Random().InCircle() * kSummonScatter);
      }
    }
  }
};

class Boss_PoisonWizard_ThrowPoison : public Boss_TimedSkill<Boss_PoisonWizard, Skill_ThrowPoison> {
 public:
  explicit Boss_PoisonWizard_ThrowPoison(Boss_PoisonWizard& boss)
      : Boss_TimedSkill(boss, boss.BossSkill.throwPoison, {"skill_3"}) {}

 protected:
  // Each glob leaves from the boss for its own place on a ring of kThrowDistance, wherever the
  // hero is. With a throwNum of 7 the targets are 51 degrees apart and the last gap is 54. As
  // globs are reused, the position and all the data are set on every throw.
  void Cast() override {
    for (int i = 0; i < skill.throwNum; ++i) {
      MonsterToxin_PW& glob = ObjectPoolController::Instance()->GetMonsterToxin_PW();
      glob.node().SetPosition(user->node().Position());
      glob.SetData(skill.ToxinValue, skill.animationCurve, static_cast<float>(skill.throwHight),
                   user->RingPlace(i, skill.throwNum, kThrowDistance), skill.flySpeed, kPuddleSeconds);
    }
  }
};

}  // namespace

void Boss_PoisonWizard::Describe(Fields& fields) {
  BossBase::Describe(fields);
  fields("PoisonSphereTemplate", PoisonSphereTemplate);
}

// TakeOver comes first, since summonNum and the spheres' tuning are read from BossSkill. The list
// is appended to, so this has to run once for each boss. SetDeath puts a fresh sphere in the state
// that StopAttacks leaves it in, and the cast switches it on.
void Boss_PoisonWizard::SetUp() {
  TakeOver(config->poisonWizardData);
  const Skill_PoisonSphereBack& skill = BossSkill.poisonSphereBack;
  for (int i = 0; i < skill.summonNum; ++i) {
    PoisonSphere& sphere = Clone(*PoisonSphereTemplate, &node());
    sphere.SetDeath();
    sphere.SetData(skill.rotateSpeed, skill.backSpeed, skill.attackValue, skill.rotateTime, node(),
                   skill.radius);
    poisonSpheres.push_back(&sphere);
  }
}

void Boss_PoisonWizard::AddStates() {
  fsm->AddState<Boss_PoisonWizard_Follow>(State::follow);
  fsm->AddState<Boss_PoisonWizard_PoisonSphereBack>(State::poisonSphereBack);
  fsm->AddState<Boss_PoisonWizard_SummonToxinMonster>(State::summonMonster);
  fsm->AddState<Boss_PoisonWizard_ThrowPoison>(State::throwPoison);
  fsm->AddState<Boss_PoisonWizard_ChargeReady>(State::readyForCharge);
  fsm->AddState<Boss_PoisonWizard_Charging>(State::charging, BossSkill.poisonWizardCharge);
}

void Boss_PoisonWizard::StopAttacks() {
  for (const Ref<PoisonSphere>& sphere : poisonSpheres) sphere->SetDeath();
}
