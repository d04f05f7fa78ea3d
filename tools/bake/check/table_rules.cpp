// The tables refer to each other and to the texts by number and key, which loading does not follow.
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "bake/check/content_check.h"
#include "data/config/boss_config.h"
#include "data/config/item_config.h"
#include "data/config/monster_config.h"
#include "data/config/player_config.h"
#include "data/config/rank_config.h"
#include "data/config/skill_config.h"
#include "data/config/wave_config_time.h"
#include "data/config/weapon_config.h"
#include "data/config/weapon_upgrade_config.h"
#include "data/text/excel_data_mgr.h"
#include "data/weapon_kinds.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "weapons/weapon_controller.h"

namespace {

// A fault ends the check of its table.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
  // ContentCheck::Try reports this exception at the file that it was given, since the message
  // names no place itself.
  if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

void RequireText(const std::string& key) { Require(HasText(key), "strings/en.yaml has no key '{}'", key); }

// Loads the table and runs its Process on each call, not just on the first. A rule that calls this
// within a loop, as BoxDrops does for every drop, repeats that work.
template <class Table>
const Table& Indexed() {
  Table* table = LoadResource<Table>("Config/" + ClassName<Table>());
  Require(table, "{} is missing", ClassName<Table>());
  if constexpr (requires { table->Process(); }) table->Process();
  return *table;
}

// The table class is deduced from the parameter of `rules`, so CheckTable(check, Ranks) loads
// RankConfig. Loading happens inside Try, so a missing table is reported like any broken rule and
// the next tables are still checked.
template <class Table>
void CheckTable(ContentCheck& check, void (*rules)(const Table&)) {
  check.Try("Config/" + ClassName<Table>() + ".yaml", [rules] { rules(Indexed<Table>()); });
}

// Each map opens on the plain chaser and kinds of its own, not on the monsters of the maps before it.
void Openings(const WaveConfig_Time& waves) {
  constexpr int kPlainChaser = 1;
  // The monsters of the maps already passed, in waveOrder. If the first map uses 1 and 4, the
  // second may open with 1, the plain chaser, but opening with 4 is a fault.
  std::set<int> earlier;
  for (const WaveType type : waves.waveOrder) {
    const SingleWave_Time& map = waves.WaveConfigsDic[type];
    const auto requireOwn = [&](const auto& entries) {
      for (const auto& entry : entries) {
        Require(entry.monsterID == kPlainChaser || !earlier.contains(entry.monsterID),
                "{} opens with monster {}, which an earlier map brought", EnumName(type), entry.monsterID);
      }
    };
    // front() needs at least one step. Schedules has made sure of that for every map before it
    // calls this.
    requireOwn(map.WaveList.front().monsterList);
    requireOwn(map.WaveList.front().monsterGroupList);
    // Added only after the map's own opening is tested, so a map never clashes with itself.
    for (const SingleWaveConfig_Time& step : map.WaveList) {
      for (const auto& entry : step.monsterList) earlier.insert(entry.monsterID);
      for (const auto& entry : step.monsterGroupList) earlier.insert(entry.monsterID);
    }
    // Elites are not tested as part of an opening, but they count as known monsters for the later
    // maps.
    for (const auto& entry : map.eliteMonsterList) earlier.insert(entry.monsterID);
  }
}

// Goes through every member of WaveType, whereas Openings follows waveOrder. The call to Openings
// must stay last, as it relies on the step lists not being empty.
void Schedules(const WaveConfig_Time& waves) {
  const MonsterConfig& monsters = Indexed<MonsterConfig>();
  const auto requireMonsters = [&](const auto& entries) {
    for (const auto& entry : entries) {
      Require(monsters.WaveDictionary.Contains(entry.monsterID), "there is no monster {}", entry.monsterID);
    }
  };
  for (const WaveType type : EnumMembers<WaveType>()) {
    const SingleWave_Time& map = waves.WaveConfigsDic[type];
    // Equal neighbours pass: 300, 200, 200 is in order, while 200, 300 is not. An empty list gets
    // the same message.
    Require(!map.WaveList.empty() &&
                std::ranges::is_sorted(map.WaveList, std::greater(), &SingleWaveConfig_Time::countDownTime),
            "{} needs steps in descending order of countDownTime", EnumName(type));
    requireMonsters(map.eliteMonsterList);
    for (const SingleWaveConfig_Time& step : map.WaveList) {
      requireMonsters(step.monsterList);
      requireMonsters(step.monsterGroupList);
    }
  }
  Openings(waves);
}

void Bosses(const BossConfig& bosses) {
  for (const BossSpawnWaveType& row : bosses.waveTypeSpawnList) {
    // Contains comes first, so the lookup happens only for an id that is present; the lookup then
    // turns down an entry that holds nothing.
    Require(bosses.bossIdDic.Contains(row.bossId) && bosses.bossIdDic[row.bossId], "there is no boss {}",
            row.bossId);
  }
  // Bosses name the monsters that they summon deep within their skill data. The ids are gathered
  // into one list so that a single loop can test them against the monster table.
  std::vector<int> summons = {bosses.octopusLaserData.BossSkill.summonLaster.ID,
                              bosses.summonLaserData.BossSkill.SummonNorMonster.ID,
                              bosses.summonLaserData.BossSkill.AroundSummonMonster.ID};
  for (const ID_Num& kind : bosses.poisonWizardData.BossSkill.summonMonster.iD_NumList)
    summons.push_back(kind.id);
  const MonsterConfig& monsters = Indexed<MonsterConfig>();
  for (const int id : summons)
    Require(monsters.WaveDictionary.Contains(id), "there is no monster {} to summon", id);
}

// Collects the weapon slots of every loaded template, so LoadEverything must have run before. The
// pointers lead into those templates and own nothing.
std::vector<const WeaponController*> AllSlots(const ContentCheck& check) {
  std::vector<const WeaponController*> slots;
  for (const auto& [path, root] : check.Templates()) {
    for (const WeaponController* found : root->GetAllBelow<WeaponController>()) slots.push_back(found);
  }
  return slots;
}

// A kind is in play once it has base stats, a template in the slots or a place on the cards; then it needs
// all three, its looks and texts, and a row for every level that cards reach.
void Weapons(const WeaponConfig& weapons, const std::vector<const WeaponController*>& slots) {
  const int highest = Indexed<PlayerDataConfig>().Maxlevel;
  const std::vector<WeaponType> offered = OfferedWeapons();
  for (const WeaponType type : EnumMembers<WeaponType>()) {
    const std::string_view name = EnumName(type);
    const bool hasStats = weapons.WeaponDict.Contains(type);
    const bool onCards = std::ranges::count(offered, type) > 0;
    // One set of slots with a template is enough to bring the kind into play, and the loop below
    // then asks the same of every set. With two sets and a template in just one, the fault names
    // the other.
    const bool made = std::ranges::any_of(slots, [type](const auto* each) { return each->TemplateOf(type); });
    if (!hasStats && !onCards && !made) continue;

    // The first fault ends the whole weapon check, so the order of these tests decides which one
    // is reported.
    Require(hasStats, "{} has no row", name);
    for (const WeaponController* each : slots)
      Require(each->TemplateOf(type), "{} has no template in {}", name, each->node().name);
    Require(Indexed<WeaponUpGradeConfig>().FindRow(type, highest), "{} has no row for level {}", name,
            highest);
    // The looks are tested before their texts, because the next lines read through this pointer.
    const SingleWeaponData* looks = Indexed<WeaponResConfig>().GetWeaponData(type, 0);
    Require(looks, "{} has no looks", name);
    RequireText(looks->englishName);
    RequireText(looks->description);
    if (onCards) RequireText(std::string(name));  // the title of its card in a weapon box
  }
}

void Cards(const CardConfig& cards) {
  for (const PlayerGrowType stat : EnumMembers<PlayerGrowType>()) {
    RequireText(cards.buffDictionart[stat].name);
    RequireText(cards.buffDictionart[stat].detial);
  }
}

void Skills(const SkillUpGradeConfig& skills) {
  for (const Single_SkillUpGradeConfig& skill : skills.mSkillUpGradeConfigList) {
    RequireText(skill.title);
    RequireText(skill.des);
  }
}

void Ranks(const RankConfig& ranks) {
  int level = 0;
  for (const SingleRankUpgrade& rank : ranks.rankUpgradeList) {
    // The counter moves on with each rank, so the levels must run 1, 2, 3 without gaps or repeats.
    // With 1, 2, 4 the third rank is compared with 3 and reported as rank 4.
    Require(rank.levelNum == ++level, "rank {} is out of order", rank.levelNum);
    RequireText(rank.text);
  }
}

void BoxDrops(const BreakAbleItemConfig& boxes) {
  for (const auto& drop : boxes.breakAbleItemPercents) {
    Require(Indexed<ItemConfig>().itemDic.Contains(drop.id), "there is no pickup {}", drop.id);
  }
}

}  // namespace

bool HasText(std::string_view key) {
  const auto& rows = ExcelDataMgr::Instance()->Config().language;
  return std::ranges::count(rows, key, &table::languageDefine::ID) > 0;
}

// Every table is checked under a Try of its own, so one run can report a fault in each of them.
// The templates must be loaded first, because the weapon rules look into their slots.
void CheckTables(ContentCheck& check) {
  Log::SetOutputEnabled(false);  // indexing and reading the texts are talkative
  CheckTable(check, Schedules);
  CheckTable(check, Bosses);
  // Weapons needs the slots of the templates besides its table, which does not fit the one
  // parameter that CheckTable passes. It therefore names its file here.
  check.Try("Config/WeaponConfig.yaml", [&] { Weapons(Indexed<WeaponConfig>(), AllSlots(check)); });
  CheckTable(check, Cards);
  CheckTable(check, Skills);
  CheckTable(check, Ranks);
  CheckTable(check, BoxDrops);
}
