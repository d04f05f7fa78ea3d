#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class BossConfig;
class BreakAbleItemConfig;
class CardConfig;
class ItemConfig;
class MonsterConfig;
class PlayerDataConfig;
class RankConfig;
class SkillUpGradeConfig;
class WaveConfig_Time;
class WeaponConfig;
class WeaponResConfig;
class WeaponUpGradeConfig;

// The tables that the rules below read, loaded and indexed.
struct RuledTables {
  const WaveConfig_Time& waves;
  const MonsterConfig& monsters;
  const BossConfig& bosses;
  const WeaponConfig& weapons;
  const WeaponUpGradeConfig& upgrades;
  const WeaponResConfig& looks;
  const PlayerDataConfig& player;
  const CardConfig& cards;
  const SkillUpGradeConfig& skills;
  const RankConfig& ranks;
  const BreakAbleItemConfig& boxes;
  const ItemConfig& items;
};

// What loading does not follow: the numbers and keys by which tables name each other's rows and the texts.
// A row that names what is not there breaks play only when it is reached, so the bake refuses it, and so
// does the game at start, for a table that a damaged install has cut short.
struct TableRule {
  std::string file;             // the table's, such as "Config/WaveConfig_Time.yaml"
  std::function<void()> check;  // throws a std::runtime_error that says what is wrong
};

// The rules read `tables` where they lie: keep them while the rules run.
std::vector<TableRule> TableRules(const RuledTables& tables,
                                  const std::function<bool(std::string_view key)>& hasText);
