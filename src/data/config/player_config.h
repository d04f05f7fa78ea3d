// How the player grows within a run: base stats, the cards that raise them, and the experience levels.
#pragma once

#include <string>
#include <vector>

#include "data/config/row_index.h"
#include "data/enums.h"
#include "engine/assets/asset.h"

class Sprite;

// Each card of a stat adds its Growth_Value and Growth_Percent of its base.
class PlayerDataConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  // The number that a stat's card shows; empty when it is 0.
  std::string GetDetial(PlayerGrowType type) const;

  int Maxlevel = 0;  // the highest that cards take a weapon or a stat to
  float maxlife = 0;
  float lifeGrowth_Value = 0;
  float lifeGrowth_Percent = 0;
  float pickRange = 0;
  float pickRangeGrowth_Value = 0;
  float pickRangeGrowth_Percent = 0;
  float maxMoveSpeed = 0;
  float maxMoveSpeedGrowth_Value = 0;
  float maxMoveSpeedGrowth_Percent = 0;
  float dodge = 0;  // percent of the hits
  float dodgeGrowth_Value = 0;
  float dodgeGrowth_Percent = 0;
  float revert = 0;  // percent of the maximum life healed each second
  float revertGrowth_Value = 0;
  float revertGrowth_Percent = 0;
  float attack = 0;  // added to every weapon's hit
};

NAMED_ENUM(Units, number, percent);

struct SingleBuffData {
  void Describe(Fields& fields);

  int level = 0;
  std::string detial;
};

// The card of one stat.
struct CardConfig_Buff {
  void Describe(Fields& fields);

  // The description of one level; empty, with a log line, when there is none.
  std::string GetDetial(int level) const;

  int ID = 0;
  std::string name;  // a key of the string table
  PlayerGrowType type = PlayerGrowType::Hp;
  Units unitsType = Units::number;
  float num = 0;
  Ref<Sprite> levelImage;
  std::string detial;  // a key too; the {0} of its text takes PlayerDataConfig::GetDetial
  std::vector<SingleBuffData> levelDetialList;
};

class CardConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Process();

  // Null beyond the stat's list.
  const SingleBuffData* GetBuffData(int level, PlayerGrowType type) const;

  std::vector<CardConfig_Buff> buffList;
  RowIndex<PlayerGrowType, CardConfig_Buff> buffDictionart;
};

struct SingleLevel {
  void Describe(Fields& fields);

  int levelNum = 0;
  float experience = 0;  // needed to leave it
};

class LevelConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  // 0, with a warning, for a level without a row.
  float GetLevelExperience(int n) const;

  // Authoring aid: numbers the rows from 1.
  void CountNum();

  std::vector<SingleLevel> levelConfig;
};
