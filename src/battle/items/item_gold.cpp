/*
 * Draws the coin's worth on arrival, then adds it to the saved profile and to the run's tally and
 * floats it over the coin.
 */
#include "battle/items/item_gold.h"

#include "battle/battle_windows.h"
#include "battle/items/weighted_draw.h"
#include "battle/run/game_playing_data_controller.h"
#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"

REGISTER_COMPONENT(Item_Gold);

namespace {
constexpr Color kGoldColor{1, 0.8f, 0, 1};
}

void Item_Gold::Gold_Sprite::Describe(Fields& fields) {
  fields("n", n);
  fields("s", s);
  fields("percent", percent);
}

void Item_Gold::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("sprites", sprites);
}

void Item_Gold::Gain() {
  num = DropTypeDrawCard();
  GameSaveController::Instance()->AddGold(num);
  GamePlayingDataController& tallies = *GamePlayingDataController::Instance();
  tallies.SetGoldValue(tallies.goldValue + num);
  ShowFloating(static_cast<float>(num), node().Position(), kGoldColor);
}

int Item_Gold::DropTypeDrawCard() {
  // With weights 70 and 30, a draw of 75 passes the first row, leaves 5 and takes the second.
  const Gold_Sprite* drawn = DrawByWeight(sprites);
  // Without a drawn row the coin is still worth 1 and keeps its picture.
  if (!drawn) return 1;
  Show(drawn->s);
  return drawn->n;
}
