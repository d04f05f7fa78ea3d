#pragma once

#include <vector>

#include "battle/items/item_base.h"

// The orb that monsters drop. Orbs that touch merge into one, which keeps their number down.
class Item_Experience : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  void Use(Node& user) override;
  void Gain() override;

  int soleID = 0;
  float Experience = 0;  // of a single orb
  float exNow = 0;       // with all that it has absorbed
  bool isGaining = false;

 protected:
  void Created() override;
  void Enabled() override;
  void TriggerEntered(Collider& other) override;
  void TriggerStayed(Collider& other) override { TriggerEntered(other); }

 private:
  bool Outranks(const Item_Experience& other) const;

  std::vector<Ref<Sprite>> sprites;
  Ref<Collider> exCollider;
};
