#pragma once

#include "battle/items/item_base.h"

// Offers three weapons when it arrives. It flies by a routine of its own, with speeds in units a frame.
class Item_WeaponBox : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  void Use(Node& user) override;
  void Gain() override {}
  void ItemMove_W(Node& target, float outSped, float InSpeed);

  float getSpeed_Out_w = 0;
  float getSpeed_In_w = 0;
  float outSideDis_w = 0;

 private:
  Routine Fly(Ref<Node> target, float outStep, float inStep);
};
