#pragma once

#include <functional>
#include <queue>
#include <vector>

#include "battle/effects/game_eff_obj.h"

// The copies of one effect, in the order in which they were made.
class EffectCopies {
 public:
  // Answers its index.
  int Add(GameEffObj& copy);
  // Puts the first free copy to use, active and at the origin; null when all are busy.
  GameEffObj* TakeFree();
  // A recycled copy is free again.
  void Release(int index) { free.push(index); }

  const std::vector<Ref<GameEffObj>>& All() const { return copies; }

 private:
  std::vector<Ref<GameEffObj>> copies;
  std::priority_queue<int, std::vector<int>, std::greater<>> free;
};
