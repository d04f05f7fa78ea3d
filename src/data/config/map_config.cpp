/*
 * Names the fields of the map table and indexes its rows by waveType, so there can be one row at
 * most for each type; a second one makes Process throw.
 */
#include "data/config/map_config.h"

#include "engine/assets/fields.h"

REGISTER_TABLE(MapConfig);

void SingleMapData::Describe(Fields& fields) {
  fields("waveType", waveType);
  fields("mapId", mapId);
  fields("mapTemplate", mapTemplate);
  fields("mapWidth", mapWidth);
  fields("mapHeight", mapHeight);
}

void MapConfig::Describe(Fields& fields) { fields("allMapResList", allMapResList); }

void MapConfig::Process() { mapResDict.Build(allMapResList, &SingleMapData::waveType); }
