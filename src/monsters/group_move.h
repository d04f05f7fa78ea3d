#pragma once

#include <vector>

#include "battle/spawning/runing_state.h"
#include "monsters/entity.h"

class MonsterBase;
class SpawnDataConfig;

// Carries a formation in a straight line past the hero, and again from another side once it is far away.
// Its members are its children; it goes back to its pool when the last of them has gone back to theirs.
class GroupMove : public Entity {
 public:
  // The member no longer walks or turns by itself.
  void AddMonster(MonsterBase& m);
  // `_speed` is a factor on the usual pace, and `_random` one on how far beside the hero it may aim.
  void TurnOn(float _speed, float _random);

  RuningState state = RuningState::stopping;
  float speed = 0;
  float randomPos = 0;
  float quadrantThresholdValue = 0;
  Vec2 moveDir{0};
  Vec2 temp{0};  // where it aims, from the hero
  std::vector<Ref<MonsterBase>> monsterList;

 protected:
  void Started() override;
  void Frame() override;

 private:
  void RefreshMoveDir();
  void ReMonsterGroup();

  Ref<SpawnDataConfig> spawnDataConfig;
};
