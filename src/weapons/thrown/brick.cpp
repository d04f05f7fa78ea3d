/*
 * Throws bricks from the hero's centre, at most a few degrees off straight up. A brick keeps a
 * steady sideways speed while its height follows an Arc, and it is recycled after its flight time
 * or by a touch once its hits are used up.
 */
#include "weapons/thrown/brick.h"

#include "data/config/weapon_upgrade_config.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "weapons/thrown/arc.h"
#include "weapons/weapon_hit.h"

REGISTER_COMPONENT(Weapon_Brick);
REGISTER_COMPONENT(BrickFlyObj);

namespace {

constexpr int kScatterDegrees = 10;
constexpr Arc kRise{.reach = 15, .seconds = 1.2f};
constexpr float kFlightSeconds = 4;
constexpr int kMaxHitNumber = 5;

}  // namespace

void Weapon_Brick::ReadLevel(int level) {
  bulletCount = LevelTables().Brick.targetConfig.at(level).bulletCount;
}

void Weapon_Brick::ShootStep(int) {
  Throw(ThrowType::Brick, FromUp(Random().Int(-kScatterDegrees, kScatterDegrees)), HeroCenter());
  PlaySound("throw");
}

void BrickFlyObj::Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) {
  ThrowBaseObj::Throw(weapon, direction, position);
  node().SetRotation(0);
  // Chosen so that the brick starts out along `direction`. At 10 degrees the ratio is about 0.18,
  // which with a start speed of 25 gives 4.4 units per second sideways. The small scatter keeps
  // direction.y well away from zero.
  V_runtimeSpeedX = direction.x / direction.y * kRise.StartSpeed();
  runTime2Hide = 0;
  runtimeHitNumber = 0;
  isDroping = false;
}

void BrickFlyObj::Frame() {
  runTime2Hide += Time::Delta();
  node().SetPosition(throwPos + Vec2(V_runtimeSpeedX * runTime2Hide, kRise.DistanceAt(runTime2Hide)));
  if (!isDroping && runTime2Hide > kRise.seconds) {
    isDroping = true;
    node().SetRotation(180);
  }
  if (runTime2Hide >= kFlightSeconds) Recycle();
}

void BrickFlyObj::TriggerEntered(Collider& other) {
  // Stands before the look for a monster, so the touch that ends the brick does no damage. Until
  // then, touching anything but a monster costs nothing.
  if (runtimeHitNumber >= kMaxHitNumber) return Recycle();
  if (MonsterBase* monster = MonsterOf(other)) {
    ++runtimeHitNumber;
    Hit(monster);
  }
}
