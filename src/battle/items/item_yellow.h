#pragma once

#include <vector>

#include "battle/items/item_base.h"

// The gem, worth a share of what the current level requires.
class Item_Yellow : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  void Use(Node& user) override { TryFlyTo(user); }
  void Gain() override;

  int experiencePercent = 0;

 protected:
  void Created() override;
  void Enabled() override;

 private:
  std::vector<Ref<Sprite>> sprites;
};
