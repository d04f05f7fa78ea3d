#pragma once

#include "engine/scene/component.h"
#include "engine/time/curve.h"

class SpriteView;

// Blinks the marker that announces a monster, then returns it (this node's parent) to its pool.
class MonsterSpawnWarning : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SpriteView> img;
  Curve blinkLine;  // the alpha over the curve's own time
  float speed = 1;  // curve time a second
  float time = 1;   // where the curve ends

 protected:
  void Enabled() override;

 private:
  Routine Blink();
};
