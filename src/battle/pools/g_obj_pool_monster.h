#pragma once

#include "battle/pools/g_obj_pool.h"
#include "monsters/monster_base.h"

// The pool of one kind of monster, which resets each as it hands it out.
class GObjPool_Monster final : public GObjPool<MonsterBase> {
 public:
  using GObjPool::GObjPool;

 protected:
  void Expand_Get(MonsterBase& monster) override { monster.Recycle(); }
};
