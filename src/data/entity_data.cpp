/*
 * Passes each stat to the Fields visitor together with its name, a monster's inherited stats ahead
 * of its own growth rates.
 */
#include "data/entity_data.h"

#include "engine/assets/fields.h"

void EntityData::Describe(Fields& fields) {
  fields("life", life);
  fields("speed", speed);
  fields("attackValue", attackValue);
}

void MonsterBaseData::Describe(Fields& fields) {
  EntityData::Describe(fields);
  fields("bloodGrow__Percentage", bloodGrow__Percentage);
  fields("AttackGrowthValue_Percentage", AttackGrowthValue_Percentage);
}
