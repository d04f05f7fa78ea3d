// The ranks, which raise the player's base stats for good, and the ways to earn their experience.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

class PlayerDataConfig;
class Sprite;

struct SingleRankUpgrade {
  void Describe(Fields& fields);

  int levelNum = 0;
  // Added to the base stats.
  int lifeValue = 0;
  int attackValue = 0;
  float revertValue = 0;
  int experience = 0;  // needed to leave the rank
  Ref<Sprite> sprite;
  std::string text;  // a key of the string table
};

// One way to buy rank experience.
struct RankUpgrade_Experience {
  void Describe(Fields& fields);

  // What one purchase gives at a rank that takes so much experience to leave.
  int Yield(int rankExperience) const;

  int exValue = 0;
  int exPercent = 0;
  float mul = 0;
  int needGold = 0;
};

class RankConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  // Null, with a warning, for a rank without a row.
  const SingleRankUpgrade* GetRankData(int levelNum) const;

  // Authoring aid: fills the rows in from the growth percentages.
  void CountValue();

  bool isAutoResetRankLevel = false;
  Ref<PlayerDataConfig> replyConfig_PlayerDataConfig;
  RankUpgrade_Experience goldUpfgrade;
  RankUpgrade_Experience adUpfgrade;
  int experienceStart = 0;
  int experienceStartGrowthPercent = 0;
  int offlineexperiencePercent = 0;  // of the rank's experience, for an hour away
  int lifeGrowthPerPercent = 0;
  int attackValueGrowthPercent = 0;
  int revertGrowthPercent = 0;
  std::vector<SingleRankUpgrade> rankUpgradeList;
};
