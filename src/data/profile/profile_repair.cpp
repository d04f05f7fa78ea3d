/*
 * Makes a parsed profile playable in place, by overwriting numbers that are out of range and
 * erasing list entries that cannot be used. RepairValues checks what needs no tables: enum values,
 * repeats, time stamps and counters. RepairAgainstTables takes its bounds from the loaded configs
 * and leans on the first pass: the weapon limit counts distinct kinds only once the repeats are
 * gone. Clamp and DropIf do most of the work and log just what they change.
 */
#include "data/profile/profile_repair.h"

#include <algorithm>
#include <charconv>

#include "data/config/config_controller.h"
#include "data/config/player_config.h"
#include "data/config/rank_config.h"
#include "data/config/skill_config.h"
#include "data/config/wave_config_time.h"
#include "data/config/weapon_config.h"
#include "data/config/weapon_upgrade_config.h"
#include "data/profile/game_data.h"
#include "engine/core/log.h"

namespace {

// Far above anything earned, with room left to add to it.
constexpr int kMaxCount = 1'000'000'000;
constexpr int kMaxOfflineMinutes = 60;
constexpr int64_t kLatestTimeStamp = 253'402'300'799;  // the end of the year 9999

// The lower bound wins when `most` is below `least`, where std::clamp would be undefined. With an
// empty rank table the call may be Clamp(5, 1, 0): min gives 0 and max lifts it to 1.
void Clamp(int& value, int least, int most, std::string_view name) {
  const int clamped = std::max(least, std::min(value, most));
  if (clamped != value) Log::Warning("profile: {} {} becomes {}", name, value, clamped);
  value = clamped;
}

template <class T, class Test>
void DropIf(std::vector<T>& list, std::string_view name, Test isUnplayable) {
  if (const size_t count = std::erase_if(list, isUnplayable))
    Log::Warning("profile: dropped {} of {}", count, name);
}

template <NamedEnum T>
bool IsUnknown(T value) {
  return EnumName(value).empty();
}

// Leaves the first entry of each kind that exists.
template <class Entry>
void DropUnknownAndRepeated(std::vector<Entry>& list, std::string_view name) {
  // Each kind is struck off when first met, so erase returns 1 for it and 0 for a repeat or a
  // value that was never a member. The lambda holds the list by reference because the algorithms
  // may copy their predicate, and the copies must share it.
  auto unseen = EnumMembers<decltype(Entry::type)>();
  DropIf(list, name, [&](const Entry& entry) { return std::erase(unseen, entry.type) == 0; });
}

void RepairTimeStamp(TimeStampText& stamp, std::string_view name) {
  if (!stamp || stamp->empty()) return;
  const char* textEnd = stamp->data() + stamp->size();
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(stamp->data(), textEnd, seconds);
  // from_chars stops at the first character that is no digit, so "12x" reads as 12 and only the
  // check of `end` refuses it.
  if (error == std::errc() && end == textEnd && seconds >= 0 && seconds <= kLatestTimeStamp) return;
  Log::Warning("profile: dropped {}, which is no time stamp", name);
  stamp.reset();
}

void RepairMaps(GameData& data) {
  DropIf(data.UnLockBigLevelRecord, "UnLockBigLevelRecord", IsUnknown<WaveType>);
  DropIf(data.UnLockBigLevelAnimRecord, "UnLockBigLevelAnimRecord", IsUnknown<WaveType>);
  // An empty list would cost the player their gold and rank at the next start.
  if (data.UnLockBigLevelRecord.empty()) data.UnLockBigLevelRecord = {WaveType::GrassLand};
  // As for a new profile, or the next start would show it otherwise than this one.
  if (data.UnLockBigLevelAnimRecord.empty()) data.UnLockBigLevelAnimRecord = data.UnLockBigLevelRecord;

  if (IsUnknown(data.WaveType)) {
    // The list is not empty here, as min and max require. With maps 0 and 1 unlocked, a stored 7
    // becomes 1.
    const WaveType nearest = std::clamp(data.WaveType, std::ranges::min(data.UnLockBigLevelRecord),
                                        std::ranges::max(data.UnLockBigLevelRecord));
    Log::Warning("profile: WaveType {} becomes {}", static_cast<int>(data.WaveType), EnumName(nearest));
    data.WaveType = nearest;
  }
}

void RepairWeapons(std::vector<WeaponSaveData>& weapons, const ConfigController& config) {
  const WeaponUpGradeConfig& upgrades = *config.WeaponUpGradeConfig;
  int kept = 0;
  DropIf(weapons, "weaponData", [&](const WeaponSaveData& weapon) {
    const bool canBeCarried = config.WeaponConfig->WeaponDict.Contains(weapon.type) &&
                              config.WeaponResConfig->GetWeaponData(weapon.type, 0) &&
                              upgrades.FindRow(weapon.type, 0);
    // The count rises only for weapons that passed the other tests, so an unusable one takes no
    // place from a later one.
    return !canBeCarried || ++kept > GameData::kMaxWeapons;
  });
  for (WeaponSaveData& weapon : weapons) {
    // The search stops at the first gap: rows 0, 1 and 2 give 2. Row 0 exists, or the weapon would
    // have been dropped above.
    int highest = 0;
    while (upgrades.FindRow(weapon.type, highest + 1)) ++highest;
    Clamp(weapon.level, 0, highest, EnumName(weapon.type));
  }
}

template <class Row>
int LastLevel(const std::vector<Row>& rows) {
  // Relies on the rows rising by level, so that the last one holds the highest.
  return rows.empty() ? 0 : rows.back().levelNum;
}

}  // namespace

void RepairValues(GameData& data) {
  RepairMaps(data);
  DropUnknownAndRepeated(data.buffData, "buffData");
  DropUnknownAndRepeated(data.weaponData, "weaponData");

  RepairTimeStamp(data.beginPowerRecoverTime, "beginPowerRecoverTime");
  for (BaseDailyAdData* daily : {&data.CoinDailyAdData, &data.PowerDailyAdData}) {
    RepairTimeStamp(daily->beginFreeFirstTime, "beginFreeFirstTime");
    RepairTimeStamp(daily->beginFreeAdTime, "beginFreeAdTime");
    Clamp(daily->GetFreeByAdCount, 0, kMaxCount, "GetFreeByAdCount");
  }

  Clamp(data.CurrentLevelExperience, 0, kMaxCount, "CurrentLevelExperience");
  Clamp(data.CurrentRankExperience, 0, kMaxCount, "CurrentRankExperience");
  Clamp(data.playTime, 0, kMaxCount, "playTime");
  Clamp(data.offlineExperienceMinute, 0, kMaxOfflineMinutes, "offlineExperienceMinute");
  Clamp(data.WatchAd2ReliveCount, 0, GameData::kRevivesPerRun, "WatchAd2ReliveCount");
}

void RepairAgainstTables(GameData& data, const ConfigController& config) {
  Clamp(data.RankLevel, 1, LastLevel(config.rankConfig->rankUpgradeList), "RankLevel");
  Clamp(data.Level, 0, LastLevel(config.levelConfig->levelConfig), "Level");
  // A map without a timeline leaves WaveSecond as it is.
  if (const SingleWave_Time* map = config.waveConfig_Time->WaveConfigsDic.Find(data.WaveType)) {
    Clamp(data.WaveSecond, 0, map->totalTime, "WaveSecond");
  }

  RepairWeapons(data.weaponData, config);
  for (BuffSaveData& buff : data.buffData)
    Clamp(buff.level, 0, config.playerDataConfig->Maxlevel, EnumName(buff.type));

  // Walks the table and not the profile, so a bought skill whose id has no row stays untouched.
  for (const Single_SkillUpGradeConfig& skill : config.SkillUpGradeConfig->mSkillUpGradeConfigList) {
    const auto bought = data.skillGainDataDict.find(std::to_string(skill.skillID));
    if (bought == data.skillGainDataDict.end()) continue;
    // Level 0 is allowed besides one level for each gain row: with five rows the range is 0 to 5.
    Clamp(bought->second.level, 0, static_cast<int>(skill.skillGainData.size()), skill.title);
  }
}
