/*
 * Reads the rank table, finds the row of a rank and works out what bought experience is worth.
 * CountValue can fill the rows from a few growth percentages, compounding them from rank to rank
 * on top of the player's base stats. The stat columns hold only the gain over the base, while the
 * experience column holds the full amount.
 */
#include "data/config/rank_config.h"

#include <algorithm>
#include <cmath>

#include "data/config/player_config.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"

REGISTER_TABLE(RankConfig);

namespace {

// Rounded to a float, so that 100 grown by 10 % is 110 and not a hair more.
float Grown(float base, int percent, int times) {
  // Dividing by 100.0 keeps the fraction of a whole percent. With times at 0 the base comes back
  // unchanged.
  return static_cast<float>(base * std::pow(1 + percent / 100.0, times));
}

}  // namespace

void SingleRankUpgrade::Describe(Fields& fields) {
  fields("levelNum", levelNum);
  fields("lifeValue", lifeValue);
  fields("attackValue", attackValue);
  fields("revertValue", revertValue);
  fields("experience", experience);
  fields("sprite", sprite);
  fields("text", text);
}

void RankUpgrade_Experience::Describe(Fields& fields) {
  fields("exValue", exValue);
  fields("exPercent", exPercent);
  fields("mul", mul);
  fields("needGold", needGold);
}

int RankUpgrade_Experience::Yield(int rankExperience) const {
  // With exValue 50, exPercent 10, mul 2 and a rank that takes 200, this is (50 + 20) * 2 = 140.
  // Any fraction is dropped.
  return static_cast<int>(std::floor((exValue + static_cast<float>(rankExperience) * exPercent / 100) * mul));
}

void RankConfig::Describe(Fields& fields) {
  fields("isAutoResetRankLevel", isAutoResetRankLevel);
  fields("replyConfig_PlayerDataConfig", replyConfig_PlayerDataConfig);
  fields("goldUpfgrade", goldUpfgrade);
  fields("adUpfgrade", adUpfgrade);
  fields("experienceStart", experienceStart);
  fields("experienceStartGrowthPercent", experienceStartGrowthPercent);
  fields("offlineexperiencePercent", offlineexperiencePercent);
  fields("lifeGrowthPerPercent", lifeGrowthPerPercent);
  fields("attackValueGrowthPercent", attackValueGrowthPercent);
  fields("revertGrowthPercent", revertGrowthPercent);
  fields("rankUpgradeList", rankUpgradeList);
}

// The pointer leads into rankUpgradeList and holds only while that list is unchanged.
const SingleRankUpgrade* RankConfig::GetRankData(int levelNum) const {
  const auto row = std::ranges::find(rankUpgradeList, levelNum, &SingleRankUpgrade::levelNum);
  if (row != rankUpgradeList.end()) return &*row;
  Log::Warning("获取不到对应levelNum的数据");
  return nullptr;
}

// Overwrites the numbers in every row but leaves sprite and text alone.
// replyConfig_PlayerDataConfig must be set.
void RankConfig::CountValue() {
  const PlayerDataConfig& base = *replyConfig_PlayerDataConfig;
  for (int i = 0; i < std::ssize(rankUpgradeList); ++i) {
    SingleRankUpgrade& rank = rankUpgradeList[i];
    rank.levelNum = i + 1;
    // A base of 100 growing by 10 % gives 0, 10, 21 and then 34, as 33.1 is rounded up.
    rank.lifeValue = static_cast<int>(std::ceil(Grown(base.maxlife, lifeGrowthPerPercent, i) - base.maxlife));
    rank.attackValue =
        static_cast<int>(std::ceil(Grown(base.attack, attackValueGrowthPercent, i) - base.attack));
    // Cut down to two decimals: a gain of 0.331 is stored as 0.33.
    rank.revertValue = std::floor((Grown(base.revert, revertGrowthPercent, i) - base.revert) * 100) / 100;
    rank.experience = static_cast<int>(std::floor(Grown(experienceStart, experienceStartGrowthPercent, i)));
  }
}
