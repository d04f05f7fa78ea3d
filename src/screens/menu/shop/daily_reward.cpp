/*
 * Picks a reward's record by reference, so callers change the profile itself; a type other than
 * Gold gets Power's.
 */
#include "screens/menu/shop/daily_reward.h"

#include "data/profile/game_save_controller.h"

BaseDailyAdData& DailyRecord(ItemDailyType type) {
  GameData& profile = GameSaveController::Instance()->GData();
  return type == ItemDailyType::Gold ? profile.CoinDailyAdData : profile.PowerDailyAdData;
}
