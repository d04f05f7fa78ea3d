/*
 * Checks that the numbers and text keys in loaded tables lead to rows and texts that exist.
 * TableRules pairs the path of each checked file with a closure, and nothing is checked until that
 * closure is called. The closures hand the tables to one function each, which passes its findings
 * through Require. Require throws at the first fault, so a check that returns normally has found
 * none, and one that throws has not looked at the rows after the fault.
 */
#include "data/config/table_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "data/config/boss_config.h"
#include "data/config/item_config.h"
#include "data/config/monster_config.h"
#include "data/config/player_config.h"
#include "data/config/rank_config.h"
#include "data/config/skill_config.h"
#include "data/config/wave_config_time.h"
#include "data/config/weapon_config.h"
#include "data/config/weapon_upgrade_config.h"
#include "data/weapon_kinds.h"

namespace {

using HasText = std::function<bool(std::string_view key)>;

// A fault ends the check of its table.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
  // The message is formatted only on a fault, but its arguments are evaluated at every call. They
  // must be valid even when the rule fails, so a pointer under test must not be dereferenced among
  // them.
  if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

void RequireText(const HasText& hasText, const std::string& key) {
  Require(hasText(key), "strings/en.yaml has no key '{}'", key);
}

void RequireMonster(const MonsterConfig& monsters, int id, std::string_view use) {
  // A row whose monster reference is empty is refused like a missing row. The text in use follows
  // the number directly and so brings its own leading space: 7 with " to summon" reads "there is
  // no monster 7 to summon in MonsterConfig.yaml".
  const SingleMonsterConfig* row = monsters.WaveDictionary.Find(id);
  Require(row && row->monster, "there is no monster {}{} in MonsterConfig.yaml", id, use);
}

// Each map opens on the plain chaser and kinds of its own, not on the monsters of the maps before it.
void Openings(const WaveConfig_Time& waves) {
  constexpr int kPlainChaser = 1;
  std::set<int> earlier;
  // Earlier means earlier in waveOrder, whatever the order of the rows in the table. A map that
  // waveOrder leaves out is not compared.
  for (const WaveType type : waves.waveOrder) {
    const SingleWave_Time& map = waves.WaveConfigsDic[type];
    const auto requireOwn = [&](const auto& entries) {
      for (const auto& entry : entries) {
        Require(entry.monsterID == kPlainChaser || !earlier.contains(entry.monsterID),
                "{} opens with monster {}, which an earlier map brought", EnumName(type), entry.monsterID);
      }
    };
    // The opening step is tested before the map's own monsters join the set, or it would clash
    // with itself. If the first map uses 1, 2 and 3, the second may open with 1 and 4 but not with
    // 2. Only the first step is held to this; later steps may bring back old monsters.
    requireOwn(map.WaveList.front().monsterList);
    requireOwn(map.WaveList.front().monsterGroupList);
    for (const SingleWaveConfig_Time& step : map.WaveList) {
      for (const auto& entry : step.monsterList) earlier.insert(entry.monsterID);
      for (const auto& entry : step.monsterGroupList) earlier.insert(entry.monsterID);
    }
    // Elites count as brought for the maps that follow, though a map's own elites are not tested.
    for (const auto& entry : map.eliteMonsterList) earlier.insert(entry.monsterID);
  }
}

void Schedules(const WaveConfig_Time& waves, const MonsterConfig& monsters) {
  const auto requireMonsters = [&](const auto& entries) {
    for (const auto& entry : entries) RequireMonster(monsters, entry.monsterID, "");
  };
  // Walking the members of the enum instead of the rows is what reveals a map that has no row at
  // all.
  for (const WaveType type : EnumMembers<WaveType>()) {
    const SingleWave_Time* map = waves.WaveConfigsDic.Find(type);
    Require(map, "there is no schedule for {}", EnumName(type));
    // Steps at 300, 200 and 100 pass, while 200 before 300 fails. The test for an empty list
    // matters as well, because Openings takes the front of each WaveList.
    Require(!map->WaveList.empty() &&
                std::ranges::is_sorted(map->WaveList, std::greater(), &SingleWaveConfig_Time::countDownTime),
            "{} needs steps in descending order of countDownTime", EnumName(type));
    requireMonsters(map->eliteMonsterList);
    for (const SingleWaveConfig_Time& step : map->WaveList) {
      requireMonsters(step.monsterList);
      requireMonsters(step.monsterGroupList);
    }
  }
  // This comes last because it relies on what the loop has established: a row for each map and at
  // least one step in it.
  Openings(waves);
}

void Bosses(const BossConfig& bosses, const MonsterConfig& monsters) {
  for (const BossSpawnWaveType& row : bosses.waveTypeSpawnList) {
    // Contains is asked first so that the index is read only for a boss that it holds; the second
    // test refuses a row without a boss behind it.
    Require(bosses.bossIdDic.Contains(row.bossId) && bosses.bossIdDic[row.bossId], "there is no boss {}",
            row.bossId);
  }
  // Bosses name their summons in differently shaped data, so the numbers are gathered into one
  // list and checked alike.
  std::vector<int> summons = {bosses.octopusLaserData.BossSkill.summonLaster.ID,
                              bosses.summonLaserData.BossSkill.SummonNorMonster.ID,
                              bosses.summonLaserData.BossSkill.AroundSummonMonster.ID};
  for (const ID_Num& kind : bosses.poisonWizardData.BossSkill.summonMonster.iD_NumList)
    summons.push_back(kind.id);
  for (const int id : summons) RequireMonster(monsters, id, " to summon");
}

// A kind is in play once it has base stats or a place on the cards; then it needs both, its looks and texts,
// and a row for every level that cards reach. That it has a template in the slots is the bake's to check.
void Weapons(const RuledTables& tables, const HasText& hasText) {
  const int highest = tables.player.Maxlevel;
  const std::vector<WeaponType> offered = OfferedWeapons();
  for (const WeaponType type : EnumMembers<WeaponType>()) {
    const std::string_view name = EnumName(type);
    const bool hasStats = tables.weapons.WeaponDict.Contains(type);
    const bool onCards = std::ranges::count(offered, type) > 0;
    if (!hasStats && !onCards) continue;

    Require(hasStats, "{} has no row", name);
    // One lookup covers all levels. FindRow uses the level as a position in the kind's list, so a
    // row at the highest level implies the rows below it: a Maxlevel of 5 needs six rows, 0 to 5.
    Require(tables.upgrades.FindRow(type, highest), "{} has no row for level {}", name, highest);
    const SingleWeaponData* looks = tables.looks.GetWeaponData(type, 0);
    Require(looks, "{} has no looks", name);
    RequireText(hasText, looks->englishName);
    RequireText(hasText, looks->description);
    if (onCards) RequireText(hasText, std::string(name));  // the title of its card in a weapon box
  }
}

void Cards(const CardConfig& cards, const HasText& hasText) {
  // Each growth stat must have a card, so the loop runs over the enum and not over the cards.
  for (const PlayerGrowType stat : EnumMembers<PlayerGrowType>()) {
    const CardConfig_Buff* card = cards.buffDictionart.Find(stat);
    Require(card, "there is no card for {}", EnumName(stat));
    RequireText(hasText, card->name);
    RequireText(hasText, card->detial);
  }
}

void Skills(const SkillUpGradeConfig& skills, const HasText& hasText) {
  for (const Single_SkillUpGradeConfig& skill : skills.mSkillUpGradeConfigList) {
    RequireText(hasText, skill.title);
    RequireText(hasText, skill.des);
  }
}

void Ranks(const RankConfig& ranks, const HasText& hasText) {
  int level = 0;
  for (const SingleRankUpgrade& rank : ranks.rankUpgradeList) {
    // The list must be numbered 1, 2, 3 and so on without gaps. With 1 and then 3, the counter
    // stands at 2 and rank 3 is reported.
    Require(rank.levelNum == ++level, "rank {} is out of order", rank.levelNum);
    RequireText(hasText, rank.text);
  }
}

void BoxDrops(const BreakAbleItemConfig& boxes, const ItemConfig& items) {
  for (const auto& drop : boxes.breakAbleItemPercents) {
    // As with monsters, a row alone is not enough: its item reference must be filled too.
    const SingleItem* item = items.itemDic.Find(drop.id);
    Require(item && item->item, "there is no pickup {} in ItemConfig.yaml", drop.id);
  }
}

}  // namespace

std::vector<TableRule> TableRules(const RuledTables& tables, const HasText& hasText) {
  const auto at = [](std::string_view table) { return fmt::format("Config/{}.yaml", table); };
  // The closures outlive this call. They refer to the caller's tables, but the ones that check
  // texts hold their own copy of hasText, so the function passed in may be a temporary.
  return {
      {at("WaveConfig_Time"), [&] { Schedules(tables.waves, tables.monsters); }},
      {at("BossConfig"), [&] { Bosses(tables.bosses, tables.monsters); }},
      {at("WeaponConfig"), [&tables, hasText] { Weapons(tables, hasText); }},
      {at("CardConfig"), [&tables, hasText] { Cards(tables.cards, hasText); }},
      {at("SkillUpGradeConfig"), [&tables, hasText] { Skills(tables.skills, hasText); }},
      {at("RankConfig"), [&tables, hasText] { Ranks(tables.ranks, hasText); }},
      {at("BreakAbleItemConfig"), [&] { BoxDrops(tables.boxes, tables.items); }},
  };
}
