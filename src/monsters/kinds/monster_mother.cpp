/*
 * Makes a chaser that splits on a killing hit. OnDeath only switches the machine to the dead
 * state, whose start shows the smoke, plays the clip and spawns the children without waiting for
 * it; the end of the clip hands the mother back to her pool. The base OnDeath is not called, so
 * that return rests on the clip being played through.
 */
#include "monsters/kinds/monster_mother.h"

#include "battle/effects/game_eff_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "engine/animation/skeleton.h"
#include "engine/engine.h"

REGISTER_COMPONENT(Monster_Mother);

using namespace MonsterFSM;

namespace {

constexpr std::string_view kSmokeEffect = "分裂怪烟雾";
constexpr int kSmokeSeconds = 1;
constexpr float kBroodRadius = 2;
constexpr float kBroodHoldSeconds = 0.5f;

}  // namespace

namespace MonsterFSM {

using Monster_Mother_Follow = FollowState<Monster_Mother>;

class Monster_Mother_Dead : public MonsterState<Monster_Mother> {
 public:
  using MonsterState::MonsterState;

  void OnStart() override {
    // Out of view it is switched off, and its clip would never end.
    user->mSkeletonAnimation->SetEnabled(true);
    GameEffController::Instance()->PlayParticleEff(kSmokeEffect, user->ePosition, kSmokeSeconds,
                                                   GameSortLayerType::SceneEffect);
    Playback& trackEntry = user->mSkeletonAnimation->Play(0, "split", false);
    trackEntry.completed.Add(this, &Monster_Mother_Dead::MonsterMotherDead);
    Bitrh();
  }

 private:
  void Bitrh() {
    // A childNum of zero or less spawns nothing.
    for (int i = 0; i < user->childNum; ++i) {
      // Each child draws its own random offset, so that the brood is spread around the mother.
      const Vec2 place = user->ePosition + Random().InCircle() * kBroodRadius;
      MonsterSpawn::Instance()->InstantiateMonster(user->childID, place, kBroodHoldSeconds, 1, false);
    }
  }

  void MonsterMotherDead() { user->ReturnToMonsterPool(); }
};

}  // namespace MonsterFSM

void Monster_Mother::Describe(Fields& fields) {
  MonsterSpecies::Describe(fields);
  fields("childID", childID);
  fields("childNum", childNum);
}

void Monster_Mother::AddStates() {
  fsm->AddState<Monster_Mother_Follow>(MonsterMotherState::follow);
  fsm->AddState<Monster_Mother_Dead>(MonsterMotherState::dead);
}

void Monster_Mother::OnDeath(const AttackDataRuntime&) { fsm->ChangeState(MonsterMotherState::dead); }

void Monster_Mother::Recycle() {
  MonsterSpecies::Recycle();
  // Takes the machine out of the dead state, or a reused mother would not chase.
  fsm->ChangeState(MonsterMotherState::follow);
}
