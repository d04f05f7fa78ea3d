#pragma once

#include "engine/scene/component.h"
#include "screens/menu/game_main_panel.h"
#include "screens/menu/shop/daily_reward.h"

class BaseItemDailyAd;
class UICanvas;
class UIRect;

// The shop tab, with the rules of its two daily rewards. Their states follow from the profile's records and
// the calendar alone.
class Panel_ShopWindow : public Component, public IGameMainPanel, public IRedPointWindow {
 public:
  static constexpr int maxWatchCoinAd = 5;  // claims by video a day, for each reward
  static constexpr int oneAdCdTime = 60;    // seconds between them
  static constexpr int oneDaySecond = 86400;

  void Describe(Fields& fields) override;
  void PanelInit() override;
  void OnPanelInitEnd() override;
  void OnBeforeShow() override;
  void OnAfterShow() override { CheckStates(); }
  void OnBeforeHide() override;
  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Shop; }
  bool CheckRedPointState() override;

  // Works a reward's state out, drops what has run out of its record, and shows the state on its card.
  void CheckState(ItemDailyType dailyType);
  void OnClickGoldDailyItem(BaseItemStateType currentState);
  void OnClickPowerDailyItem(BaseItemStateType currentState);

 protected:
  void AppPaused(bool paused) override;

 private:
  void CheckStates();
  void OnProcessClickDailyItem(ItemDailyType dailyType, BaseDailyAdData& record, BaseItemStateType state);

  Ref<BaseItemDailyAd> mGoldItemDailyAd;
  Ref<BaseItemDailyAd> mPowerItemDailyAd;
  Ref<UICanvas> selfCanvas;
  Ref<UIRect> topRoot;
};
