#pragma once

#include "battle/items/item_base.h"

// The heart, which heals a fifth of the hero's full life.
class Item_Blood : public ItemBase {
 public:
  void Use(Node& user) override { TryFlyTo(user); }
  void Gain() override;

  float blood = 0;  // of the last gain
};
