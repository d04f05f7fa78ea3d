/*
 * Throws boomerangs from the hero's centre and moves them along an Arc. A boomerang's place
 * follows from its throw point, its direction and the seconds since the throw, so the path does
 * not depend on the frame rate.
 */
#include "weapons/thrown/boomerang.h"

#include "data/config/weapon_upgrade_config.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "weapons/thrown/arc.h"
#include "weapons/weapon_hit.h"

REGISTER_COMPONENT(Weapon_Boomerang);
REGISTER_COMPONENT(BoomerangFlyObj);

namespace {

// Leaves at 32 units per second, is 8 units out after 0.5 seconds and back at 1 second. When the
// flight ends at 4 seconds it is 384 units off on the opposite side.
constexpr Arc kFlight{.reach = 8, .seconds = 0.5f};
constexpr float kFlightSeconds = 4;
constexpr float kSecondsPerTurn = 2;

}  // namespace

void Weapon_Boomerang::ReadLevel(int level) {
  bulletCount = LevelTables().Boomerang.targetConfig.at(level).bulletCount;
}

void Weapon_Boomerang::ShootStep(int) {
  Throw(ThrowType::Boomerang, FromUp(Random().Int(0, 360)), HeroCenter());
  PlaySound("crossbowFire");
}

void BoomerangFlyObj::Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) {
  ThrowBaseObj::Throw(weapon, direction, position);
  mTimeAdd = 0;
  Spin(kSecondsPerTurn);
}

void BoomerangFlyObj::Frame() {
  mTimeAdd += Time::Delta();
  node().SetPosition(throwPos + throwDir * kFlight.DistanceAt(mTimeAdd));
  if (mTimeAdd < kFlightSeconds) return;
  // It only vanishes where it is: the next throw puts it back in place.
  isUsing = false;
  node().SetActive(false);
  mTimeAdd = 0;
}

void BoomerangFlyObj::TriggerEntered(Collider& other) { Hit(MonsterOf(other)); }
