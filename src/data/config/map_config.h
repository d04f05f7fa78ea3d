/*
 * Holds the maps' templates and sizes, found by the type of map. GetMapData reads mapResDict, so
 * it finds nothing until Process has run.
 */
#pragma once

#include <vector>

#include "data/config/row_index.h"
#include "data/enums.h"
#include "engine/assets/asset.h"

class Node;

struct SingleMapData {
  void Describe(Fields& fields);

  WaveType waveType = WaveType::GrassLand;
  int mapId = 0;
  Ref<Node> mapTemplate;
  // The play area, centred on the origin.
  float mapWidth = 0;
  // A mapWidth of 40 and a mapHeight of 20 reach from -20 to 20 and from -10 to 10.
  float mapHeight = 0;
};

class MapConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Process();

  // Null for a type without a row, where mapResDict[type] would throw.
  const SingleMapData* GetMapData(WaveType type) const { return mapResDict.Find(type); }

  std::vector<SingleMapData> allMapResList;
  // Points into allMapResList; adding or removing rows there calls for another Process.
  RowIndex<WaveType, SingleMapData> mapResDict;
};
