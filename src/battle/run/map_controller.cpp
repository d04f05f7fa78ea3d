/*
 * Swaps the map node under this one and derives the play area from the map's size, centred on the
 * origin: a width of 60 gives limits of -30 and 30. An unknown map leaves the old node and limits
 * in place.
 */
#include "battle/run/map_controller.h"

#include "data/config/config_controller.h"
#include "data/config/map_config.h"
#include "engine/engine.h"

REGISTER_COMPONENT(MapController);

void MapController::Describe(Fields& fields) { fields("TestWaveType", TestWaveType); }

void MapController::SetMap(::WaveType value) {
  WaveType = value;
  const SingleMapData* map = ConfigController::Instance()->MapConfig->GetMapData(value);
  if (!map) return Log::Error("不存在的地图id:{0}", EnumName(value));

  RightLimit = map->mapWidth / 2;
  LeftLimit = -RightLimit;
  UpLimit = map->mapHeight / 2;
  DownLimit = -UpLimit;

  if (currentMapObj) {
    currentMapObj->SetActive(false);
    currentMapObj->Destroy();
  }
  currentMapObj = &map->mapTemplate->Clone(&node());
  currentMapObj->SetLocalPosition({0, 0});
}

Vec2 MapController::KeepInside(Vec2 position, const Rect& extent) const {
  // With a right limit of 30 and an extent from -2 to 2, an x of 35 becomes 28.
  return {std::max(std::min(position.x, RightLimit - extent.max.x), LeftLimit - extent.min.x),
          std::max(std::min(position.y, UpLimit - extent.max.y), DownLimit - extent.min.y)};
}
