// Runs the rules that tie the tables together on the baked ones, reporting each broken table.
#include <algorithm>
#include <stdexcept>

#include "bake/check/content_check.h"
#include "data/config/boss_config.h"
#include "data/config/item_config.h"
#include "data/config/monster_config.h"
#include "data/config/player_config.h"
#include "data/config/rank_config.h"
#include "data/config/skill_config.h"
#include "data/config/table_rules.h"
#include "data/config/wave_config_time.h"
#include "data/config/weapon_config.h"
#include "data/config/weapon_upgrade_config.h"
#include "data/text/excel_data_mgr.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace {

// Loads one table by the name of its class. The result is a reference to the loaded object, so a
// table that could not be loaded has to throw here.
template <class Table>
const Table& Indexed() {
  Table* table = LoadResource<Table>("Config/" + ClassName<Table>());
  if (!table) throw std::runtime_error(ClassName<Table>() + " is missing");
  // Compiled only for table classes that have a Process method, so tables without one can share
  // this helper.
  if constexpr (requires { table->Process(); }) table->Process();
  return *table;
}

}  // namespace

bool HasText(std::string_view key) {
  const auto& rows = ExcelDataMgr::Instance()->Config().language;
  return std::ranges::count(rows, key, &table::languageDefine::ID) > 0;
}

void CheckTables(ContentCheck& check) {
  Log::SetOutputEnabled(false);  // indexing and reading the texts are talkative
  check.Try("Config", [&] {
    // The braces are evaluated from left to right, so the first table that cannot be loaded
    // throws, and none of the rules below run in that case.
    const RuledTables tables{
        Indexed<WaveConfig_Time>(),  Indexed<MonsterConfig>(),       Indexed<BossConfig>(),
        Indexed<WeaponConfig>(),     Indexed<WeaponUpGradeConfig>(), Indexed<WeaponResConfig>(),
        Indexed<PlayerDataConfig>(), Indexed<CardConfig>(),          Indexed<SkillUpGradeConfig>(),
        Indexed<RankConfig>(),       Indexed<BreakAbleItemConfig>(), Indexed<ItemConfig>()};
    // Each rule has its own Try, so a broken one is reported at its file and the next still runs.
    for (const TableRule& rule : TableRules(tables, HasText)) check.Try(rule.file, rule.check);
  });
}
