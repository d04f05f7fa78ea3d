// Everything that outlasts the process. The fields are the members of the stored JSON object, in order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"

// A moment as Unix seconds in decimal text. Both nothing and the empty text mean that it is not set.
using TimeStampText = std::optional<std::string>;

// One of the shop's daily rewards.
struct BaseDailyAdData {
  bool operator==(const BaseDailyAdData&) const = default;

  TimeStampText beginFreeFirstTime;  // today's free claim
  TimeStampText beginFreeAdTime;     // the last claim by video, while its cooldown runs
  int GetFreeByAdCount = 0;
};

struct BuffSaveData {
  bool operator==(const BuffSaveData&) const = default;

  int level = 0;
  PlayerGrowType type = PlayerGrowType::Hp;
};

struct WeaponSaveData {
  bool operator==(const WeaponSaveData&) const = default;

  int level = 0;
  WeaponType type = WeaponType::Pistol;
};

struct SkillGainDataRecord {
  bool operator==(const SkillGainDataRecord&) const = default;

  int level = 0;
};

struct GameData {
  static constexpr int kStartGold = 100;
  static constexpr int kStartPower = 30;
  static constexpr int kRevivesPerRun = 2;
  static constexpr int kMaxWeapons = 6;

  bool operator==(const GameData&) const = default;

  void Init() { FixedNewRecord(); }
  // Gives a record without unlocked maps its maps and the starting gold, energy and rank.
  void FixedNewRecord();

  void AddOneTimeEvent(std::string_view eventName);
  bool IsContainOneTimeEvent(std::string_view eventName) const;

  bool isUpgradeVersion = false;  // the running version is later than the first
  std::optional<std::string> firstVersion;
  int gold = 0;
  int power = 0;  // energy
  int Level = 0;
  int CurrentLevelExperience = 0;
  int RankLevel = 0;
  int CurrentRankExperience = 0;
  std::vector<std::string> oneTimeEvent;
  int playTime = 0;                          // seconds
  std::optional<std::string> lastLoginTime;  // as DateTime::ToString writes it
  int offlineExperienceMinute = 0;
  bool isCommentVersion = false;
  int CommentStartCount = 0;
  int WaveNum = 0;
  int WaveSecond = 0;  // left of the unfinished run; 0 when there is none to continue
  ::WaveType WaveType = ::WaveType::GrassLand;
  int PassLevelCount = 0;
  std::vector<BuffSaveData> buffData;
  std::vector<WeaponSaveData> weaponData;
  std::vector<::WaveType> UnLockBigLevelRecord;
  std::vector<::WaveType> UnLockBigLevelAnimRecord;  // maps whose unlocking has been shown
  TimeStampText beginPowerRecoverTime;
  BaseDailyAdData CoinDailyAdData;
  BaseDailyAdData PowerDailyAdData;
  std::map<std::string, SkillGainDataRecord> skillGainDataDict;  // by skill id
  bool isMusicOn = true;
  bool isSoundOn = true;
  int WatchAd2ReliveCount = kRevivesPerRun;
};
