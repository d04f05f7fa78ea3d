#pragma once

#include "framework/core/scene_singleton.h"

class ItemConfig;

// Drops pickups, and moves all the flying ones once a frame.
class ItemController : public SceneSingleton<ItemController> {
 public:
  // All or nothing, with a `probability` from 0 to 1. The first lies at `position`, the others around it.
  void DropItem(Vec2 position, int id, int num, float probability);

  Ref<ItemConfig> itemConfig;
  int soleIDLoader = 0;  // the next orb's identity

 protected:
  void OnInit() override;
  void Frame() override;
};
