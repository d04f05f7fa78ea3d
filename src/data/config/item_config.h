// The pickups, and how monsters and boxes come to drop them.
#pragma once

#include <string>
#include <vector>

#include "data/config/row_index.h"
#include "engine/assets/asset.h"

class ItemBase;

struct SingleItem {
  void Describe(Fields& fields);

  int id = 0;  // ordinary monsters drop 1, elites 2
  Ref<ItemBase> item;
};

class ItemConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Process();

  std::vector<SingleItem> itemList;
  RowIndex<int, SingleItem> itemDic;
};

class BreakAbleItemConfig : public Asset {
 public:
  struct BreakAbleItemPercent {
    void Describe(Fields& fields);

    int id = 0;
    std::string name;  // for the author
    int percent = 0;   // a weight: they need not add up to 100
  };

  void Describe(Fields& fields) override;
  void Process();

  int waveSpawnMaxNum = 0;  // boxes expected over a whole map
  std::vector<BreakAbleItemPercent> breakAbleItemPercents;
  int boxNumMax = 0;  // alive at once
  float boxSpawnRingR = 0;
  int monsterExballProbability = 0;  // percent of the kills that drop their item
  float monsterExballProbability_decimals = 0;
  float singleExperience = 0;  // of one orb
};
