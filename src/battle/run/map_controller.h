#pragma once

#include "data/enums.h"
#include "framework/core/scene_singleton.h"

// Puts the chosen map into the scene and holds the limits of its play area.
class MapController : public SceneSingleton<MapController> {
 public:
  void Describe(Fields& fields) override;

  void SetMap(::WaveType value);
  void OnClickChange() { SetMap(TestWaveType); }

  Vec2 CheckLimit(Vec2 newpos) const { return KeepInside(newpos, {}); }
  // The nearest position at which `extent`, a rectangle around it, lies in the play area. Where it cannot,
  // the left and the lower limit win.
  Vec2 KeepInside(Vec2 position, const Rect& extent) const;

  float LeftLimit = -30;
  float RightLimit = 30;
  float UpLimit = 30;
  float DownLimit = -30;
  ::WaveType WaveType{};
  ::WaveType TestWaveType{};
  Ref<Node> currentMapObj;

 protected:
  void OnInit() override {}
};
