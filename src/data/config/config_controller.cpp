/*
 * Fetches the tuning tables one after another and answers lookups by id in them. Load runs one
 * LoadTable step for each table; the step requests the asset, checks its type, builds its indexes
 * and only then fills the controller's field. The lookups go through those indexes, so they need
 * the table in question to be loaded.
 */
#include "data/config/config_controller.h"

#include "data/config/boss_config.h"
#include "data/config/item_config.h"
#include "data/config/map_config.h"
#include "data/config/monster_config.h"
#include "data/config/player_config.h"
#include "data/config/projectile_config.h"
#include "data/config/rank_config.h"
#include "data/config/skill_config.h"
#include "data/config/wave_config.h"
#include "data/config/wave_config_time.h"
#include "data/config/weapon_config.h"
#include "data/config/weapon_upgrade_config.h"
#include "engine/assets/resources.h"
#include "engine/core/errors.h"

REGISTER_COMPONENT(ConfigController);

namespace {

template <class Table>
Routine LoadTable(Ref<Table>& field) {
  const std::string path = "Config/" + ClassName<Table>();
  const LoadRequest request(path);
  co_yield request;

  auto* table = AssetAs<Table>(request.Result());
  if (!table) throw ContentError(path + ".yaml: this file is missing, or is not a " + ClassName<Table>());
  // Tables without a Process method, such as LevelConfig and RankConfig, have no index to build
  // and skip this.
  if constexpr (requires { table->Process(); }) {
    try {
      table->Process();
    } catch (const std::invalid_argument& duplicate) {
      // RowIndex::Add reports a repeated key with this exception; the path is put in front so that
      // the message names the table.
      throw ContentError(path + ".yaml: " + duplicate.what());
    }
  }
  // Stored last, so a table whose indexing failed never reaches the field.
  field = table;
}

}  // namespace

Routine ConfigController::Load() {
  // Each step keeps a reference to a field of this controller, which must therefore outlive the
  // routine.
  Routine steps[] = {
      LoadTable(WaveConfig),       LoadTable(MapConfig),          LoadTable(BulletConfig),
      LoadTable(ThrowConfig),      LoadTable(WeaponConfig),       LoadTable(WeaponUpGradeConfig),
      LoadTable(WeaponResConfig),  LoadTable(SkillUpGradeConfig), LoadTable(cardConfig),
      LoadTable(monsterConfig),    LoadTable(itemConfig),         LoadTable(levelConfig),
      LoadTable(playerDataConfig), LoadTable(rankConfig),         LoadTable(breakAbleItemConfig),
      LoadTable(bossConfig),       LoadTable(waveConfig_Time),    LoadTable(spawnDataConfig)};
  for (Routine& step : steps) co_yield step;
  // Set before the signal, so that a handler asking IsLoaded gets true.
  isLoaded = true;
  loaded();
}

// Gives the shared template held by the table, not a new monster.
MonsterBase& ConfigController::GetMonsterConfig(int id) const {
  return *monsterConfig->WaveDictionary[id].monster;
}

const MonsterBaseData& ConfigController::GetMonsterBaseDataConfig(int id) const {
  return monsterConfig->WaveDictionary[id].monsterBaseData;
}

ItemBase& ConfigController::GetItemConfig(int id) const { return *itemConfig->itemDic[id].item; }
