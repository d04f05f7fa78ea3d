/*
 * Draws a daily reward's card in the state it is given and times its cooldown. A click hands the
 * current state back through onClickBtn. When the countdown ends, it clears the stored start and
 * asks the shop for the next state, so Register has to be called before then.
 */
#include "screens/menu/shop/base_item_daily_ad.h"

#include <fmt/format.h>

#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/events/game_response.h"
#include "framework/helpers/game_util.h"
#include "screens/menu/shop/panel_shop_window.h"
#include "screens/menu/time_stamps.h"

REGISTER_COMPONENT(BaseItemDailyAd);

void BaseItemDailyAd::Describe(Fields& fields) {
  fields("mItemDailyType", mItemDailyType);
  fields("cdText", cdText);
  fields("AdFreeText", AdFreeText);
  fields("FirstFreeText", FirstFreeText);
  fields("awardText", awardText);
  fields("adImg", adImg);
  fields("redPoint", redPoint);
  fields("DisableImg", DisableImg);
  fields("buyBtn", buyBtn);
}

void BaseItemDailyAd::Created() {
  buyBtn->onClick.Add(this, [this] {
    // Calling an empty std::function throws, so a click before a handler is set does nothing.
    if (onClickBtn) onClickBtn(currentState);
  });
}

void BaseItemDailyAd::Register(Panel_ShopWindow& shop) { window = &shop; }

void BaseItemDailyAd::CheckState(BaseItemStateType state) {
  using enum BaseItemStateType;
  currentState = state;
  const bool isByVideo = state == AdFreeTime || state == AdCdTime;
  cdText->node().SetActive(state == AdCdTime);
  AdFreeText->node().SetActive(isByVideo);
  FirstFreeText->node().SetActive(state == FirstFreeTime);
  adImg->node().SetActive(isByVideo);
  redPoint->node().SetActive(state == FirstFreeTime || state == AdFreeTime);
  DisableImg->node().SetActive(state == Disable);
  awardText->SetNumber(DailyAward(mItemDailyType, state));
  if (AdFreeText->node().IsActive()) {
    // If the limit were 5 and 2 claims had been made by video, the text would end in (3).
    const int claimsLeft = Panel_ShopWindow::maxWatchCoinAd - DailyRecord(mItemDailyType).GetFreeByAdCount;
    AdFreeText->SetText(fmt::format("{}({})", LocalizationMgr::GetString("Free"), claimsLeft));
  }
  // Raised last, so that a listener asking ShowsRedPoint gets the new answer.
  GameResponse::Get().OnRedPointStateChange();
}

// Asks for the point's own switch, so the answer does not depend on whether the tab around it is
// showing.
bool BaseItemDailyAd::ShowsRedPoint() const { return redPoint->node().IsActiveSelf(); }

void BaseItemDailyAd::SetCdText(std::string_view text) { cdText->SetText(text); }

void BaseItemDailyAd::StartAdCd(ItemDailyType dailyType, int second) {
  countdown = StartRoutine(CountDown(dailyType, second));
}

// Starting at 2, it shows 2, 1 and 0 a second apart and then finishes.
Routine BaseItemDailyAd::CountDown(ItemDailyType dailyType, int second) {
  SetCdText(GameUtil::sec_to_hms(second));
  while (second > 0) {
    co_yield RealSeconds(1);
    SetCdText(GameUtil::sec_to_hms(--second));
  }
  // Cleared before the shop looks again, or it would still find the old cooldown on record.
  ClearStamp(DailyRecord(dailyType).beginFreeAdTime);
  window->CheckState(dailyType);
}
