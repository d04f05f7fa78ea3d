#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "screens/menu/shop/daily_reward.h"

class Panel_ShopWindow;
class UIButton;
class UIImage;
class UIText;

// The card of one daily reward. It only shows a state and counts the cooldown down; the shop tab has the
// rules.
class BaseItemDailyAd : public Component {
 public:
  void Describe(Fields& fields) override;
  void Register(Panel_ShopWindow& shop);

  void CheckState(BaseItemStateType state);
  bool ShowsRedPoint() const;

  // In real time. At its end the shop works the state out again.
  void StartAdCd(ItemDailyType dailyType, int second);
  void StopAdCd() { StopRoutine(countdown); }
  void SetCdText(std::string_view text);

  std::function<void(BaseItemStateType)> onClickBtn;
  BaseItemStateType currentState = BaseItemStateType::Disable;
  Ref<Panel_ShopWindow> window;

 protected:
  void Created() override;

 private:
  Routine CountDown(ItemDailyType dailyType, int second);

  ItemDailyType mItemDailyType = ItemDailyType::Gold;
  Ref<UIText> cdText;
  Ref<UIText> AdFreeText;
  Ref<UIText> FirstFreeText;
  Ref<UIText> awardText;
  Ref<UIImage> adImg;
  Ref<UIImage> redPoint;
  Ref<UIImage> DisableImg;
  Ref<UIButton> buyBtn;
  RoutineId countdown;
};
