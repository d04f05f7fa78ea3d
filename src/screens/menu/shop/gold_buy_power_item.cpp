/*
 * Sells a fixed amount of energy for a fixed amount of gold, both set as fields of the component.
 * Created shows the two numbers and hooks up the button; each press then checks the gold, pays and
 * awards in one go.
 */
#include "screens/menu/shop/gold_buy_power_item.h"

#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/events/game_response.h"
#include "screens/menu/gold_check.h"
#include "services/analytics/event_mgr.h"

REGISTER_COMPONENT(GoldBuyPowerItem);

void GoldBuyPowerItem::Describe(Fields& fields) {
  fields("buyBtn", buyBtn);
  fields("priceText", priceText);
  fields("awardText", awardText);
  fields("priceCoinNumber", priceCoinNumber);
  fields("awardNumber", awardNumber);
}

void GoldBuyPowerItem::Created() {
  buyBtn->onClick.Add(this, &GoldBuyPowerItem::OnClickBuy);
  priceText->SetNumber(priceCoinNumber);
  awardText->SetNumber(awardNumber);
}

void GoldBuyPowerItem::OnClickBuy() {
  // The steps below take the gold without looking at the balance again, so this check has to come
  // first.
  if (!CheckGoldCovers(priceCoinNumber)) return;
  TipController::ShowMessage("Purchase successful");
  GameResponse::Get().OnFixedBoardFly(FixedBoardInfoType::Power, {});
  GameSaveController::Instance()->AddGold(-priceCoinNumber);
  GameSaveController::Instance()->AddPower(awardNumber);
  EventMgr::SendBtnClickEvent(BtnClickType::Shop_GoldForEnergy);
}
