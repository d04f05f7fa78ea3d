/*
 * Throws drills from the hero in random directions and keeps them within the view. Frame moves a
 * drill straight on, while DrillFlyBehav watches for the view's edges and has the drill put back
 * on the inner face and, if need be, turned. TryGetHitInRetangle finds a bounce by calculation
 * instead, from one step of the path. The weapon lists its drills so that it can recycle them
 * together.
 */
#include "weapons/thrown/drill.h"

#include "battle/player/player_cam_controller.h"
#include "battle/player/player_controller.h"
#include "data/config/weapon_upgrade_config.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "weapons/weapon_hit.h"

REGISTER_COMPONENT(DrillFlyObj);
REGISTER_COMPONENT(DrillFlyBehav);
REGISTER_COMPONENT(Weapon_Drill);

namespace {

constexpr float kSpeed = 20;
constexpr float kBeyondEdge = 4;  // farther than an edge's strip is thick

struct Wall {
  std::string_view tag;
  Vec2 inward;
};

constexpr Wall kWalls[] = {{PlayerCamController::TopViewEdge, {0, -1}},
                           {PlayerCamController::BottomViewEdge, {0, 1}},
                           {PlayerCamController::LeftViewEdge, {1, 0}},
                           {PlayerCamController::RightViewEdge, {-1, 0}}};

// The callers use ratios of two such products, so the side to which Perpendicular turns cancels
// out.
float Cross(Vec2 a, Vec2 b) { return Dot(Perpendicular(a), b); }

}  // namespace

void DrillFlyObj::Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) {
  ThrowBaseObj::Throw(weapon, direction, position);
  node().SetRight(direction);
}

void DrillFlyObj::Frame() { node().Move(throwDir * (kSpeed * Time::Delta())); }

void DrillFlyObj::TriggerEntered(Collider& other) { Hit(MonsterOf(other)); }

void DrillFlyObj::OnHitEdge(Vec2 point, Vec2 wallDir) {
  hitPoint = point;
  node().SetPosition(point);
  // The place is corrected in any case, but the course only when it leads into the wall. A drill
  // that still touches the edge after its bounce would otherwise be turned back outward.
  if (Dot(throwDir, wallDir) < 0) Reflect(wallDir);
}

void DrillFlyObj::Reflect(Vec2 wallDir) {
  // Mirrors the part that runs against the wall: (0.6, 0.8) at the top wall, whose inward is (0,
  // -1), becomes (0.6, -0.8). Normalizing keeps rounding errors from changing the speed over many
  // bounces.
  throwDir = Normalized(throwDir - 2 * Dot(throwDir, wallDir) * wallDir);
  node().SetRight(throwDir);
}

bool DrillFlyObj::TryGetHitInRetangle(Vec2 a, Vec2 b) {
  const PlayerCamController& camera = *PlayerCamController::Instance();
  const Vec2 halfView(camera.HalfCameraWidth, camera.HalfCameraHeight);
  for (const Wall& wall : kWalls) {
    // A wall the drill flies away from or along cannot be the one it leaves through.
    if (Dot(throwDir, wall.inward) >= 0) continue;
    // The products go component by component. For the top wall, `middle` lies half a view height
    // above the hero and `along` is half a view width to the side.
    const Vec2 middle = PlayerController::APlayerController()->ePosition - wall.inward * halfView;
    const Vec2 along = Perpendicular(wall.inward) * halfView;
    if (!TryGetIntersectPoint(a, b, middle - along, middle + along, hitPoint)) continue;
    Reflect(wall.inward);
    return true;
  }
  return false;
}

bool DrillFlyObj::TryGetIntersectPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& point) {
  const float turn = Cross(b - a, d - c);
  // Nearly parallel segments have no usable crossing, and the divisions below need a `turn` that
  // is not zero. The square covers both signs.
  if (turn * turn <= 1e-6f) return false;
  // Both are fractions of a segment's length. For (0, 0)-(2, 0) and (1, -1)-(1, 1) both are 0.5,
  // and the point is (1, 0).
  const float alongFirst = Cross(c - a, d - c) / turn;
  const float alongSecond = Cross(c - a, b - a) / turn;
  if (alongFirst <= 0 || alongFirst >= 1 || alongSecond <= 0 || alongSecond >= 1) return false;
  point = Lerp(a, b, alongFirst);
  return true;
}

void DrillFlyBehav::Describe(Fields& fields) { fields("mDrillFlyObj", mDrillFlyObj); }

void DrillFlyBehav::KeepInside(const Collider& edge) {
  const Wall* wall = std::ranges::find(kWalls, edge.node().tag, &Wall::tag);
  if (wall == std::end(kWalls)) return;
  const Vec2 position = node().Position();
  // Probes from a point well inside the view, so that the closest point of the strip lies on its
  // inner face even when the drill is within the strip or a little past it.
  const Vec2 onInnerFace = edge.ClosestPoint(position + wall->inward * kBeyondEdge);
  if (Dot(position - onInnerFace, wall->inward) < 0) mDrillFlyObj->OnHitEdge(onInnerFace, wall->inward);
}

void Weapon_Drill::ReadLevel(int level) {
  bulletCount = LevelTables().Drill.targetConfig.at(level).bulletCount;
}

Routine Weapon_Drill::Shoot() {
  Routine volley = CycleWeapon::Shoot();
  co_yield volley;
  // Keeps the active phase open after the last throw. EndPhase, which takes the drills back, runs
  // when this routine is over.
  co_yield continueSecond;
}

void Weapon_Drill::ShootStep(int) {
  auto* drill = Throw<DrillFlyObj>(ThrowType::Drill, FromUp(Random().Int(0, 360)), HeroCenter());
  if (drill) mFlysList.push_back(drill);
  PlaySound("crossbowFire");
}
