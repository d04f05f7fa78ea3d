/*
 * Works out which of four states the gold reward and the energy reward are in, and pays out when a
 * card is pressed. The state itself is not saved: CheckState derives it from the reward's record
 * and the clock, then passes it to the card. The card hands a state back with the press,
 * OnProcessClickDailyItem acts on it, updates the record and runs CheckState again. A day thus
 * goes from one free claim, through videos with a cooldown between them, to the disabled state.
 */
#include "screens/menu/shop/panel_shop_window.h"

#include <algorithm>

#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/events/game_response.h"
#include "framework/helpers/game_util.h"
#include "screens/menu/battle/panel_battle_window.h"
#include "screens/menu/shop/base_item_daily_ad.h"
#include "screens/menu/time_stamps.h"
#include "screens/menu/tip_controller.h"
#include "screens/run/ad_offers.h"
#include "services/analytics/event_mgr.h"

REGISTER_COMPONENT(Panel_ShopWindow);

namespace {

// Whether the free claim has been made, and its calendar day is not yet over.
bool IsClaimedToday(const BaseDailyAdData& record, int64_t now) {
  const auto claim = ReadStamp(record.beginFreeFirstTime);
  return claim && !GameUtil::IsOverDays(GameUtil::GetDateTimeFromTimestamp(*claim),
                                        GameUtil::GetDateTimeFromTimestamp(now));
}

// 0 when there is none. A clock that was set back makes it longer.
int CooldownLeft(const BaseDailyAdData& record, int64_t now) {
  const auto claim = ReadStamp(record.beginFreeAdTime);
  // Claimed at 1000 and asked at 1045, this gives 60 - 45 = 15 seconds.
  const int64_t left = claim ? Panel_ShopWindow::oneAdCdTime - (now - *claim) : 0;
  // The clamp works on 64 bits before the cast, so a large jump of the clock cannot overflow the
  // int.
  return static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
}

void Award(ItemDailyType type, BaseItemStateType state) {
  const int amount = DailyAward(type, state);
  if (type == ItemDailyType::Gold) {
    GameSaveController::Instance()->AddGold(amount);
    GameResponse::Get().OnFixedBoardFly(FixedBoardInfoType::Coin, {});
  } else {
    GameSaveController::Instance()->AddPower(amount);
    GameResponse::Get().OnFixedBoardFly(FixedBoardInfoType::Power, {});
  }
}

}  // namespace

void Panel_ShopWindow::Describe(Fields& fields) {
  fields("mGoldItemDailyAd", mGoldItemDailyAd);
  fields("mPowerItemDailyAd", mPowerItemDailyAd);
  fields("selfCanvas", selfCanvas);
  fields("topRoot", topRoot);
}

void Panel_ShopWindow::PanelInit() {
  mGoldItemDailyAd->onClickBtn = [this](BaseItemStateType state) { OnClickGoldDailyItem(state); };
  mPowerItemDailyAd->onClickBtn = [this](BaseItemStateType state) { OnClickPowerDailyItem(state); };
  mGoldItemDailyAd->Register(*this);
  mPowerItemDailyAd->Register(*this);
}

void Panel_ShopWindow::OnPanelInitEnd() {
  if (GameUtil::IsiPhoneX_New())
    topRoot->SetAnchoredPosition(topRoot->AnchoredPosition() - Vec2(0, kNotchInset));
  CheckStates();
}

void Panel_ShopWindow::OnBeforeShow() {
  Panel_BattleWindow::instance()->SortAbove(*selfCanvas);
  EventMgr::SendBtnClickEvent(BtnClickType::Page_Shop);
}

void Panel_ShopWindow::OnBeforeHide() {
  // Stopping the countdown loses no time: the next CheckState works the rest out again from the
  // saved stamp.
  mGoldItemDailyAd->StopAdCd();
  mPowerItemDailyAd->StopAdCd();
}

// A cooldown, or the day, may have ended in the background.
void Panel_ShopWindow::AppPaused(bool paused) {
  if (!paused && node().IsActive()) CheckStates();
}

bool Panel_ShopWindow::CheckRedPointState() {
  // The answer comes from the cards, not from the records, so it is as fresh as the last
  // CheckState.
  return mGoldItemDailyAd->ShowsRedPoint() || mPowerItemDailyAd->ShowsRedPoint();
}

void Panel_ShopWindow::CheckStates() {
  CheckState(ItemDailyType::Gold);
  CheckState(ItemDailyType::Power);
}

void Panel_ShopWindow::CheckState(ItemDailyType dailyType) {
  BaseItemDailyAd& item = dailyType == ItemDailyType::Gold ? *mGoldItemDailyAd : *mPowerItemDailyAd;
  BaseDailyAdData& record = DailyRecord(dailyType);
  const int64_t now = GameUtil::GetCurrentTimestamp();
  // Any running countdown ends first, as only the cooldown branch below starts one.
  item.StopAdCd();

  // The day is tested before the rest, since a new one makes the old count and cooldown void. Five
  // videos watched yesterday would otherwise still lead to Disable today. A reward that was never
  // claimed takes this branch too.
  if (!IsClaimedToday(record, now)) {
    ClearStamp(record.beginFreeFirstTime);
    ClearStamp(record.beginFreeAdTime);
    record.GetFreeByAdCount = 0;
    item.CheckState(BaseItemStateType::FirstFreeTime);
  } else if (record.GetFreeByAdCount >= maxWatchCoinAd) {
    // Tested before the cooldown, so the fifth video leads straight to Disable and not to a 60
    // second wait with nothing after it.
    item.CheckState(BaseItemStateType::Disable);
  } else if (const int cooldown = CooldownLeft(record, now); cooldown > 0) {
    item.CheckState(BaseItemStateType::AdCdTime);
    // On a hidden tab the countdown is not started; OnAfterShow comes through here again and
    // starts it with the time then left.
    if (node().IsActive()) item.StartAdCd(dailyType, cooldown);
  } else {
    // With the expired stamp gone, setting the clock back later cannot bring the cooldown back.
    ClearStamp(record.beginFreeAdTime);
    item.CheckState(BaseItemStateType::AdFreeTime);
  }
}

void Panel_ShopWindow::OnClickGoldDailyItem(BaseItemStateType currentState) {
  OnProcessClickDailyItem(ItemDailyType::Gold, DailyRecord(ItemDailyType::Gold), currentState);
  // Reported for every press, including one that awards nothing in its state.
  EventMgr::SendBtnClickEvent(BtnClickType::Shop_GetGold);
}

void Panel_ShopWindow::OnClickPowerDailyItem(BaseItemStateType currentState) {
  OnProcessClickDailyItem(ItemDailyType::Power, DailyRecord(ItemDailyType::Power), currentState);
  EventMgr::SendBtnClickEvent(BtnClickType::Shop_GetEnergy);
}

void Panel_ShopWindow::OnProcessClickDailyItem(ItemDailyType dailyType, BaseDailyAdData& record,
                                               BaseItemStateType state) {
  if (state == BaseItemStateType::FirstFreeTime) {
    Award(dailyType, state);
    // Only the free claim is stamped here. CheckState therefore finds no cooldown and can offer
    // the first video at once.
    WriteStamp(record.beginFreeFirstTime, GameUtil::GetCurrentTimestamp());
    CheckState(dailyType);
  } else if (state == BaseItemStateType::AdFreeTime) {
    const bool isGold = dailyType == ItemDailyType::Gold;
    const auto placement = isGold ? AdVideoSceneName::ShopFreeGold : AdVideoSceneName::ShopFreeEnergy;
    // This runs after the video, so `record`, held by reference, has to stay in place until then.
    // Passing the window as owner drops the reward if the window is gone by that time.
    OfferVideo(placement, *this, [this, dailyType, &record, state] {
      Award(dailyType, state);
      // Count and stamp are both written before CheckState reads them: a count going from 0 to 1
      // gives the cooldown, one going from 4 to 5 gives Disable.
      ++record.GetFreeByAdCount;
      WriteStamp(record.beginFreeAdTime, GameUtil::GetCurrentTimestamp());
      CheckState(dailyType);
    });
  } else if (state == BaseItemStateType::Disable) {
    // A press during the cooldown matches none of the branches and changes nothing.
    TipController::ShowMessage("Today's ads are used up");
  }
}
