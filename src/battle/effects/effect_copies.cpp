/*
 * Hands out the free copy with the lowest index first; an index released twice would put one copy
 * to two uses.
 */
#include "battle/effects/effect_copies.h"

#include "engine/scene/node.h"

int EffectCopies::Add(GameEffObj& copy) {
  const int index = static_cast<int>(copies.size());
  copies.push_back(&copy);
  Release(index);
  return index;
}

GameEffObj* EffectCopies::TakeFree() {
  if (free.empty()) return nullptr;
  GameEffObj& copy = *copies[free.top()];
  free.pop();
  copy.IsUsing = true;
  copy.node().SetPosition({0, 0});
  copy.node().SetActive(true);
  return &copy;
}
