#pragma once

#include "engine/scene/component.h"

// Sways a node from side to side about local x = 0, in real time.
class GradualMove : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Started() override;
  void Frame() override;

 private:
  float speed = 0;          // radians a second
  float dis = 0;            // the amplitude
  float offSet = 0;         // the phase, in radians
  Ref<Node> rectTransform;  // its own node, unless another is named
};
