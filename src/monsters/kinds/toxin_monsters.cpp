#include "monsters/kinds/toxin_monsters.h"

#include "battle/items/item_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "engine/graphics/trail.h"
#include "monsters/projectiles/monster_toxin.h"

REGISTER_COMPONENT(Monster_Toxin_Boomer);
REGISTER_COMPONENT(Monster_Toxin_Thrower);

namespace MonsterFSM {

using Monster_Toxin_Boomer_Follow = FollowState<Monster_Toxin_Boomer>;

// The puffball's rig has no clip of its own for dying, so it goes out at the end of one more step.
void Monster_Toxin_Boomer_Dead::OnStart() {
  // Out of view the skeleton is switched off, and its clip would never end.
  boomer->mSkeletonAnimation->SetEnabled(true);
  Playback& trackEntry = boomer->mSkeletonAnimation->Play(0, "run", false);
  trackEntry.completed.Add(this, &Monster_Toxin_Boomer_Dead::MonsterMotherDead);
  boomer->ToxinOut();
}

// The pool deactivates what it takes back.
void Monster_Toxin_Boomer_Dead::MonsterMotherDead() { boomer->ReturnToMonsterPool(); }

}  // namespace MonsterFSM

using namespace MonsterFSM;

namespace {

constexpr float kDripPuddleSeconds = 4;

void LeavePuddle(const MonsterBase& monster, float seconds) {
  MonsterToxin::TakeAt(monster.node()).SetData(monster.AttackValueNow, 0, seconds, ToxinType::staticToxin);
}

}  // namespace

void Monster_Toxin_Boomer::Describe(Fields& fields) {
  MonsterSpecies::Describe(fields);
  fields("toxinTime", toxinTime);
}

void Monster_Toxin_Boomer::AddStates() {
  fsm->AddState<Monster_Toxin_Boomer_Follow>(MonsterToxinBoomerState::follow);
}

void Monster_Toxin_Boomer::OnDeath(const AttackDataRuntime& attackData) {
  MonsterSpecies::OnDeath(attackData);
  ToxinOut();
}

void Monster_Toxin_Boomer::Recycle() {
  MonsterSpecies::Recycle();
  fsm->ChangeState(MonsterToxinBoomerState::follow);
}

void Monster_Toxin_Boomer::ToxinOut() { LeavePuddle(*this, static_cast<float>(toxinTime)); }

void Monster_Toxin_Thrower::Describe(Fields& fields) {
  Monster::Describe(fields);
  fields("fogBrithTime", fogBrithTime);
  fields("trail", trail);
}

void Monster_Toxin_Thrower::mUpdate() {
  // Or the trail would span the jump, right across the view.
  if (WhetherQuadrantTransfer()) trail->Clear();
  IsInView();
  NormalMonsterMove();
  FacingCorrection(false);
}

void Monster_Toxin_Thrower::NormalMonsterMove() {
  if (fogBrithTimer > 0) fogBrithTimer -= Time::Delta();
  if (moveLimit > 0) return;
  Monster::NormalMonsterMove();
  if (fogBrithTimer > 0) return;
  LeavePuddle(*this, kDripPuddleSeconds);
  fogBrithTimer = fogBrithTime;
}

void Monster_Toxin_Thrower::OnDeath(const AttackDataRuntime&) {
  ItemController::Instance()->DropItem(ePosition, dropItem, 1, 1);
  PlayDeathTween([this] { WaitTrailFinish(); });
}

void Monster_Toxin_Thrower::WaitTrailFinish() { StartRoutine(AwaitTrail()); }

Routine Monster_Toxin_Thrower::AwaitTrail() {
  while (trail->PointCount() > 0) co_yield NextFrame();
  ReturnToMonsterPool();
}
