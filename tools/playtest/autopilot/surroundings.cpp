/*
 * Turns the live scene into the threats, prizes and quarry that a decision is based on. Look
 * refreshes the view and the hero first, because the notes that follow filter by the one and
 * measure from the other. Monsters come from the spawner's list, while attacks and pickups are
 * found by layer among the active nodes. Only the monsters' last positions and the time of the
 * last look carry over, to estimate speeds.
 */
#include "playtest/autopilot/surroundings.h"

#include "battle/items/item_blood.h"
#include "battle/items/item_weapon_box.h"
#include "battle/player/player_cam_controller.h"
#include "battle/player/player_controller.h"
#include "battle/run/map_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "framework/core/general_fsm.h"
#include "monsters/monster_attack_check.h"
#include "monsters/monster_base.h"
#include "monsters/projectiles/laster.h"
#include "monsters/projectiles/monster_bullet.h"
#include "playtest/session/lookups.h"

namespace {

constexpr float kFastestRun = 40;  // units a second; anything faster has jumped
constexpr float kShotRadius = 0.3f;
constexpr float kChargeLength = 20;

constexpr float kBossWeight = 3;
constexpr float kShotWeight = 1.5f;
constexpr float kAreaWeight = 2;  // of poison and beams
constexpr float kChargeLineWeight = 0.4f;

constexpr float kWeaponBoxWorth = 8;
constexpr float kHeartWorth = 12;  // to a hero who is all but dead

bool IsWindingUp(const MonsterBase& monster) {
  const auto* machine = dynamic_cast<const FSMOwner*>(&monster);
  return machine && machine->stateName == "readyForCharge";
}

}  // namespace

void Surroundings::Look() {
  const MapController& map = *MapController::Instance();
  // Down is the minimum and up the maximum, as y grows upward.
  playArea = {{map.LeftLimit, map.DownLimit}, {map.RightLimit, map.UpLimit}};
  view = PlayerCamController::Instance()->mGameCamera->View();
  hero = Hero().eBodyCenterPostion;
  heroSpeed = Hero().maxMoveSpeed * Hero().speedMul;
  threats.clear();
  prizes.clear();

  LookAtMonsters();
  // A layer name that does not exist throws here.
  const auto layer = [](std::string_view name) { return TheLayers().Find(name).value(); };
  const int attacks = layer("MonsterAttack"), pickups = layer("Pickup"), experience = layer("Experience");
  ForEachActiveNode([&](const Node& node) {
    if (node.layer == attacks) NoteAttack(node);
    if (node.layer == pickups || node.layer == experience) NotePickup(node);
  });
}

void Surroundings::LookAtMonsters() {
  const auto seconds = static_cast<float>(Time::Now() - std::exchange(lastLookTime, Time::Now()));
  // Emptying the record drops monsters that leave the view, so one that returns counts as still
  // until it has been seen twice.
  const std::map<int, Vec2> before = std::exchange(lastSeenAt, {});
  const MonsterBase* boss = nullptr;
  quarry.reset();
  for (const MonsterBase* monster : MonsterSpawn::Instance()->AllMonsterDict) {
    if (!IsLivingMonster(*monster)) continue;
    // Noted before the view check, so a boss off the screen is still the quarry, though not a
    // threat.
    if (monster->IsBoss) boss = monster;  // its bar shows, and a player remembers where it went
    const Vec2 position = monster->ePosition;
    if (!view.Contains(position)) continue;

    const auto earlier = before.find(monster->soleID);
    // Without an earlier sighting or elapsed time there is nothing to divide, and the monster
    // counts as still.
    const Vec2 velocity =
        earlier != before.end() && seconds > 0 ? (position - earlier->second) / seconds : Vec2(0);
    // A move of 10 units in 0.1 seconds would read as 100 a second; that is a jump, so it is not
    // projected onward.
    NoteMonster(*monster, Length(velocity) < kFastestRun ? velocity : Vec2(0));
    lastSeenAt[monster->soleID] = position;
    if (!quarry || DistanceSqr(position, hero) < DistanceSqr(*quarry, hero)) quarry = position;
  }
  // Overrides the nearest monster, however close that one is.
  if (boss) quarry = boss->ePosition;
}

void Surroundings::NoteMonster(const MonsterBase& monster, Vec2 velocity) {
  const Shape body = monster.collider2s->WorldShape();
  threats.push_back({body, velocity, monster.IsBoss ? kBossWeight : 1});
  if (!IsWindingUp(monster)) return;

  const Vec2 axis = Normalized(hero - body.center);
  // Centred half its length ahead, so the line begins at the monster and points at the hero.
  const Shape line{body.center + axis * (kChargeLength / 2), {kChargeLength / 2, body.radius}, axis};
  threats.push_back({.shape = line, .weight = kChargeLineWeight});
}

void Surroundings::NoteAttack(const Node& node) {
  if (const auto* shot = node.Get<MonsterBullet>()) {
    if (!view.Contains(shot->ePosition)) return;
    // The velocity comes from the shot's facing and speed, so it is known from the first look,
    // unlike a monster's.
    threats.push_back({Shape::Circle(shot->ePosition, kShotRadius), node.Right() * shot->speed, kShotWeight});
    return;
  }
  // A contact hitbox counts with its monster, and a beam from the moment that its aim line shows.
  const auto* area = node.Get<Collider>();
  if (!area || node.Get<MonsterAttackCheck>()) return;
  if (!area->IsEnabled() && !node.Get<LasterAttackCheck>()) return;
  const Shape shape = area->WorldShape();
  // Judged by its bounds, since a large area can reach into view while its centre is outside.
  if (shape.Bounds().Overlaps(view)) threats.push_back({.shape = shape, .weight = kAreaWeight});
}

void Surroundings::NotePickup(const Node& node) {
  const auto* item = node.Get<ItemBase>();
  if (!item || item->isUsed || !view.Contains(node.Position())) return;
  Prize prize{node.Position()};
  // At half life a heart is worth 12 × 0.5 = 6, and at full life 0, less than an orb's 1.
  if (node.Get<Item_Blood>()) prize.worth = kHeartWorth * (1 - Hero().nowlife / Hero().maxlife);
  if (node.Get<Item_WeaponBox>()) prize.worth = kWeaponBoxWorth;
  prizes.push_back(prize);
}
