/*
 * Takes pickups from the pool, lays them on the map and raises the event that moves them. Flights
 * begun by ItemBase::ItemMove advance only when that event is raised, here once per Frame.
 */
#include "battle/items/item_controller.h"

#include "battle/items/item_base.h"
#include "battle/pools/object_pool_controller.h"
#include "data/config/config_controller.h"
#include "data/config/item_config.h"
#include "engine/engine.h"
#include "framework/events/game_response.h"
#include "framework/helpers/utils.h"

REGISTER_COMPONENT(ItemController);

namespace {
constexpr float kScatterRadius = 2;
}

void ItemController::OnInit() { itemConfig = ConfigController::Instance()->itemConfig; }

void ItemController::Frame() { GameResponse::Get().Item_Goods_GatherMove(); }

void ItemController::DropItem(Vec2 position, int id, int num, float probability) {
  // One draw decides for the whole batch.
  if (!Utils::DrawACard(probability, 1)) return;
  try {
    for (int i = 0; i < num; ++i) {
      const Ref<ItemBase> item = ObjectPoolController::Instance()->GetItem(id);
      item->node().SetPosition(i == 0 ? position : position + Random().InCircle() * kScatterRadius);
    }
  } catch (const std::exception& error) {
    // A failure ends the batch but not the battle; items already placed stay on the map.
    Log::Error("尝试得到id为：{} 导致错误{}", id, error.what());
  }
}
