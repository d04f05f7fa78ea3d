/*
 * Offers its own node as the flight's target to any untaken item that it touches, on entry and
 * while contact lasts.
 */
#include "battle/player/pick_up_obj.h"

#include "battle/items/item_base.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(PickUpObj);
REGISTER_COMPONENT(PickUpExpObj);

void PickUpObj::TriggerEntered(Collider& other) {
  ItemBase* item = other.node().Get<ItemBase>();
  if (item && !item->isUsed) item->Use(node());
}
