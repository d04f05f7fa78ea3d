/*
 * Pays a percentage of the current level's requirement on arrival, to the level and to the run's
 * tally. It also answers the Item_Goods_Gather event by flying to the experience bar.
 */
#include "battle/items/item_yellow.h"

#include "battle/run/game_playing_data_controller.h"
#include "battle/run/level_controller.h"
#include "data/config/config_controller.h"
#include "data/config/player_config.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "framework/events/event_dispatcher.h"

REGISTER_COMPONENT(Item_Yellow);

void Item_Yellow::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("experiencePercent", experiencePercent);
  fields("sprites", sprites);
}

void Item_Yellow::Created() {
  ItemBase::Created();
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::Item_Goods_Gather, this, &ItemBase::Gather);
}

void Item_Yellow::Enabled() {
  ItemBase::Enabled();
  ShowOneOf(sprites);
}

void Item_Yellow::Gain() {
  LevelController& levels = *LevelController::Instance();
  // A level that needs 200 with a percent of 15 gives 30. The amount is fixed before
  // AddExperience, which may change the level, so the tally below records what was really given.
  const float amount =
      ConfigController::Instance()->levelConfig->GetLevelExperience(levels.level) * experiencePercent / 100;
  levels.AddExperience(amount);
  GamePlayingDataController& tallies = *GamePlayingDataController::Instance();
  tallies.SetExvalue(tallies.exvalue + amount);
}
