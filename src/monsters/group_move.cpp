/*
 * Moves a group node in a straight line past the hero and carries its child monsters along.
 * AddMonster fills the group before TurnOn picks a direction. Frame then moves it, or relocates it
 * and aims again once it is too far away, and returns it to the pool when no children remain.
 */
#include "monsters/group_move.h"

#include "battle/pools/object_pool_controller.h"
#include "data/config/config_controller.h"
#include "data/config/monster_config.h"
#include "engine/engine.h"
#include "monsters/monster_base.h"

REGISTER_COMPONENT(GroupMove);

namespace {

constexpr int kMemberLocks = 100;  // more than stuns and knock-backs can ever take away
constexpr float kPace = 5;         // units a second, at a speed of 1
constexpr float kAimSpread = 5;    // units, at a spread of 1

}  // namespace

void GroupMove::Started() {
  spawnDataConfig = ConfigController::Instance()->spawnDataConfig;
  quadrantThresholdValue = static_cast<float>(spawnDataConfig->quadrantThresholdValue);
}

void GroupMove::AddMonster(MonsterBase& m) {
  monsterList.push_back(&m);
  m.node().SetParent(&node());
  m.moveLimit = kMemberLocks;
}

void GroupMove::TurnOn(float _speed, float _random) {
  if (node().Children().empty()) {
    Log::Error("怪物组内没有对象");
    return ReMonsterGroup();
  }
  state = RuningState::running;
  speed = _speed;
  randomPos = _random;
  // Must precede RefreshMoveDir, which measures the way to the hero from `ePosition`.
  ePosition = node().Position();
  RefreshMoveDir();
}

void GroupMove::RefreshMoveDir() {
  // A spread of 0.4 shifts the aim by up to 2 units on either axis.
  temp.x = Random().Float(-randomPos, randomPos) * kAimSpread;
  temp.y = Random().Float(-randomPos, randomPos) * kAimSpread;
  moveDir = Normalized(ToPlayer() + temp);
}

void GroupMove::Frame() {
  Entity::Frame();
  if (state == RuningState::stopping) return;
  // The children decide this, since `monsterList` is not shortened here when a member leaves.
  if (node().Children().empty()) return ReMonsterGroup();

  if (Dis2MainManSqr > quadrantThresholdValue * quadrantThresholdValue) {
    JumpAroundPlayer(spawnDataConfig->distanceMul_Group);
    // The old direction belongs to the old side, so the aim is taken again after the jump.
    RefreshMoveDir();
  } else {
    SetEPosition(ePosition + moveDir * (speed * kPace * Time::Delta()));
  }
}

void GroupMove::ReMonsterGroup() {
  // Makes later frames return early, so the group is not handed to the pool twice by Frame.
  state = RuningState::stopping;
  ObjectPoolController::Instance()->groupMovePool->RecycleObj(*this);
  monsterList.clear();
}
