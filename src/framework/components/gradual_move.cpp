/*
 * Overwrites the node's local x every frame with dis * sin(offSet + real time * speed), and leaves
 * its y alone.
 */
#include "framework/components/gradual_move.h"

#include "engine/engine.h"

REGISTER_COMPONENT(GradualMove);

void GradualMove::Describe(Fields& fields) {
  fields("speed", speed);
  fields("dis", dis);
  fields("offSet", offSet);
  fields("rectTransform", rectTransform);
}

void GradualMove::Started() {
  if (!rectTransform) rectTransform = &node();
}

void GradualMove::Frame() {
  Vec2 tempos = rectTransform->LocalPosition();
  // With dis 10, offSet 0 and speed 2, x runs between -10 and 10 and repeats about every 3.14
  // seconds.
  tempos.x = static_cast<float>(std::sin(offSet + Time::RealNow() * speed)) * dis;
  rectTransform->SetLocalPosition(tempos);
}
