/*
 * Flies a sphere out from its boss, around it and back, then deactivates the node. The three legs
 * share StepInwards, which measures the boss's present position anew, so the path follows a boss
 * that moves. SetData must come before MoveSphere, which takes the orbit time from it.
 */
#include "monsters/bosses/poison_sphere.h"

#include "battle/player/player_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "monsters/player_contact.h"

REGISTER_COMPONENT(PoisonSphere);

namespace {

constexpr float kOrbitFactor = 5;
constexpr float kHomeDistance = 1;

}  // namespace

void PoisonSphere::SetData(float _speed, float _outBackSpeed, float collisionHurt, float _rotateTime,
                           Node& aimPos, float _radius) {
  speed = _speed;
  outBackSpeed = _outBackSpeed;
  collisionHurtValue = collisionHurt;
  rotateTime = _rotateTime;
  aimPosition = &aimPos;
  radius = _radius;
}

void PoisonSphere::Created() { collider2d = node().Get<Collider>(); }
void PoisonSphere::Enabled() { collider2d->SetEnabled(true); }
void PoisonSphere::SetDeath() { node().SetActive(false); }

void PoisonSphere::MoveSphere() {
  StopAllRoutines();
  rotateTimer = rotateTime;
  // Clears the distance left by an earlier flight, which could otherwise skip the outward leg.
  dis = 0;
  StartRoutine(Fly());
}

Routine PoisonSphere::Fly() {
  while (dis < radius) {
    node().Move(-StepInwards(outBackSpeed));
    co_yield NextFrame();
  }
  while (rotateTimer > 0) {
    rotateTimer -= Time::Delta();
    // A speed of 2 gives 10 units a second here. The step goes sideways and nothing corrects the
    // radius, so small drifts last until the return leg.
    node().Move(Perpendicular(StepInwards(speed)) * kOrbitFactor);
    co_yield NextFrame();
  }
  while (dis > kHomeDistance) {
    node().Move(StepInwards(outBackSpeed));
    co_yield NextFrame();
  }
  SetDeath();
}

Vec2 PoisonSphere::StepInwards(float unitsPerSecond) {
  const Vec2 moveDir = aimPosition->Position() - node().Position();
  dis = Length(moveDir);
  // With 0.3 units left and a step of 0.5, it moves 0.3. The outward leg reuses this, so it must
  // start off the boss's centre, where the step would be zero.
  return Normalized(moveDir) * std::min(unitsPerSecond * Time::Delta(), dis);
}

void PoisonSphere::TriggerEntered(Collider& other) {
  if (PlayerController* player = PlayerBehind(other)) player->OnHurt(collisionHurtValue);
}
