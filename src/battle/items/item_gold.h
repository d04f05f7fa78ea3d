#pragma once

#include <vector>

#include "battle/items/item_base.h"

// A coin whose worth is drawn as it arrives, and goes straight into the profile.
class Item_Gold : public ItemBase {
 public:
  struct Gold_Sprite {
    void Describe(Fields& fields);

    int n = 0;  // the amount
    Ref<Sprite> s;
    int percent = 0;  // a relative weight
  };

  void Describe(Fields& fields) override;
  void Use(Node& user) override { TryFlyTo(user); }
  void Gain() override;
  int DropTypeDrawCard();

  std::vector<Gold_Sprite> sprites;
  int num = 0;  // of the last gain
};
