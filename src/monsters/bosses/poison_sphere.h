#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// One of the wizard's spheres. It flies out, circles its boss clockwise and comes back, and hurts at each
// touch.
class PoisonSphere : public Component {
 public:
  void SetData(float _speed, float _outBackSpeed, float collisionHurt, float _rotateTime, Node& aimPos,
               float _radius);
  // Starts a flight from where it is, in place of any that is under way.
  void MoveSphere();
  void SetDeath();

  float speed = 0;  // a fifth of the orbit's units a second
  float outBackSpeed = 0;
  float collisionHurtValue = 0;
  float rotateTime = 0;
  float rotateTimer = 0;
  float radius = 0;
  Ref<Node> aimPosition;  // the boss
  Ref<Collider> collider2d;
  float dis = 0;  // to the boss, before the last step

 protected:
  void Created() override;
  void Enabled() override;
  void TriggerEntered(Collider& other) override;

 private:
  Routine Fly();
  // One frame's way towards the boss at that speed, never past it.
  Vec2 StepInwards(float unitsPerSecond);
};
