/*
 * Reads the player's growth tables and answers questions about single stats, cards and levels.
 * Cards are indexed by stat in Process, while a card's levels and the experience levels are short
 * lists searched from the front. A missing description or level gives an empty or zero result and
 * a log line, but a stat without a card makes GetBuffData throw.
 */
#include "data/config/player_config.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/sprite.h"

REGISTER_TABLE(PlayerDataConfig);
REGISTER_TABLE(CardConfig);
REGISTER_TABLE(LevelConfig);

void PlayerDataConfig::Describe(Fields& fields) {
  fields("Maxlevel", Maxlevel);
  fields("maxlife", maxlife);
  fields("lifeGrowth_Value", lifeGrowth_Value);
  fields("lifeGrowth_Percent", lifeGrowth_Percent);
  fields("pickRange", pickRange);
  fields("pickRangeGrowth_Value", pickRangeGrowth_Value);
  fields("pickRangeGrowth_Percent", pickRangeGrowth_Percent);
  fields("maxMoveSpeed", maxMoveSpeed);
  fields("maxMoveSpeedGrowth_Value", maxMoveSpeedGrowth_Value);
  fields("maxMoveSpeedGrowth_Percent", maxMoveSpeedGrowth_Percent);
  fields("dodge", dodge);
  fields("dodgeGrowth_Value", dodgeGrowth_Value);
  fields("dodgeGrowth_Percent", dodgeGrowth_Percent);
  fields("revert", revert);
  fields("revertGrowth_Value", revertGrowth_Value);
  fields("revertGrowth_Percent", revertGrowth_Percent);
  fields("attack", attack);
}

std::string PlayerDataConfig::GetDetial(PlayerGrowType type) const {
  // 10 gives "10" and 2.5 gives "2.5", without a percent sign; 0 gives an empty string.
  const auto shown = [](float value) { return value == 0 ? std::string() : fmt::format("{}", value); };
  switch (type) {
    case PlayerGrowType::Hp:
      return shown(lifeGrowth_Percent);
    case PlayerGrowType::PickupRange:
      return shown(pickRangeGrowth_Percent);
    case PlayerGrowType::MoveSpeed:
      return shown(maxMoveSpeedGrowth_Percent);
    // Dodge is itself a percentage, so its card shows the flat growth; the other stats show growth
    // relative to their base.
    case PlayerGrowType::Dodge:
      return shown(dodgeGrowth_Value);
    case PlayerGrowType::HpRegen:
      return shown(revertGrowth_Percent);
  }
  return {};
}

void SingleBuffData::Describe(Fields& fields) {
  fields("level", level);
  fields("detial", detial);
}

void CardConfig_Buff::Describe(Fields& fields) {
  fields("ID", ID);
  fields("name", name);
  fields("type", type);
  fields("unitsType", unitsType);
  fields("num", num);
  fields("levelImage", levelImage);
  fields("detial", detial);
  fields("levelDetialList", levelDetialList);
}

// Matches the level field, not the position in the list. If two entries share a level, the first
// one wins.
std::string CardConfig_Buff::GetDetial(int level) const {
  const auto entry = std::ranges::find(levelDetialList, level, &SingleBuffData::level);
  if (entry != levelDetialList.end()) return entry->detial;
  Log::Info("未读取到描述");
  return {};
}

void CardConfig::Describe(Fields& fields) { fields("buffList", buffList); }

// Allows one card for each stat; a second of the same type throws.
void CardConfig::Process() { buffDictionart.Build(buffList, &CardConfig_Buff::type); }

const SingleBuffData* CardConfig::GetBuffData(int level, PlayerGrowType type) const {
  const std::vector<SingleBuffData>& levels = buffDictionart[type].levelDetialList;
  // Here level is a position counted from 0: with three entries, 0 to 2 give a row, and -1 or 3
  // gives null. std::ssize is signed, which keeps the comparison with level signed too.
  return level >= 0 && level < std::ssize(levels) ? &levels[level] : nullptr;
}

void SingleLevel::Describe(Fields& fields) {
  fields("levelNum", levelNum);
  fields("experience", experience);
}

void LevelConfig::Describe(Fields& fields) { fields("levelConfig", levelConfig); }

// The result 0 also stands for a missing row, so it does not prove that the level exists.
float LevelConfig::GetLevelExperience(int n) const {
  const auto row = std::ranges::find(levelConfig, n, &SingleLevel::levelNum);
  if (row != levelConfig.end()) return row->experience;
  Log::Warning("等级表中未找到对应经验");
  return 0;
}

// Follows the order of the rows and replaces the numbers they had, so the rows must already be
// sorted.
void LevelConfig::CountNum() {
  int level = 0;
  for (SingleLevel& row : levelConfig) row.levelNum = ++level;
}
