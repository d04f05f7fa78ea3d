/*
 * Names the fields of the pickup and drop tables and derives what is looked up or computed from
 * them. Each Process runs after the fields have been read, since it works from their values.
 */
#include "data/config/item_config.h"

#include "battle/items/item_base.h"
#include "engine/assets/fields.h"

REGISTER_TABLE(ItemConfig);
REGISTER_TABLE(BreakAbleItemConfig);

void SingleItem::Describe(Fields& fields) {
  fields("id", id);
  fields("item", item);
}

void ItemConfig::Describe(Fields& fields) { fields("itemList", itemList); }

// Two items with the same id make this throw, which LoadTable reports as a ContentError.
void ItemConfig::Process() { itemDic.Build(itemList, &SingleItem::id); }

void BreakAbleItemConfig::BreakAbleItemPercent::Describe(Fields& fields) {
  fields("id", id);
  fields("name", name);
  fields("percent", percent);
}

void BreakAbleItemConfig::Describe(Fields& fields) {
  fields("waveSpawnMaxNum", waveSpawnMaxNum);
  fields("breakAbleItemPercents", breakAbleItemPercents);
  fields("boxNumMax", boxNumMax);
  fields("boxSpawnRingR", boxSpawnRingR);
  fields("monsterExballProbability", monsterExballProbability);
  fields("singleExperience", singleExperience);
}

// Turns the percentage into a fraction, so 25 becomes 0.25. The divisor is a float because
// whole-number division would give 0 for everything below 100.
void BreakAbleItemConfig::Process() { monsterExballProbability_decimals = monsterExballProbability / 100.0f; }
