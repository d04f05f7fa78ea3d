#pragma once

#include "engine/scene/component.h"

class UIButton;
class UIText;

// The shop's exchange of gold for energy. The energy may rise above what recovery would give.
class GoldBuyPowerItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnClickBuy();

 protected:
  void Created() override;

 private:
  Ref<UIButton> buyBtn;
  Ref<UIText> priceText;
  Ref<UIText> awardText;
  int priceCoinNumber = 0;
  int awardNumber = 0;
};
