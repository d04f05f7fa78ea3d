/*
 * Throws knives along the hero's walking direction, in volleys or as a lasting stream. Shoot sets
 * the rhythm, and ThrowKnife picks the start and hands each knife its hit allowance. From then on
 * the knife moves, counts its hits and returns to the pool by itself. Damage still goes through
 * the weapon that threw it.
 */
#include "weapons/thrown/knife.h"

#include "battle/player/player_controller.h"
#include "data/config/weapon_upgrade_config.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "weapons/weapon_hit.h"

REGISTER_COMPONENT(Weapon_Knift);
REGISTER_COMPONENT(KniftFlyObj);

namespace {

constexpr float kStreamGapSeconds = 0.08f;
constexpr float kStreamHalfWidth = 2;
constexpr float kSpeed = 45;
constexpr float kFlightSeconds = 2;

}  // namespace

void Weapon_Knift::ReadLevel(int level) {
  const auto& row = LevelTables().Knift.targetConfig.at(level);
  bulletCount = row.kniftCount;
  strikeCount = row.strikeCount;
}

void Weapon_Knift::UpGrade(int targetLv) {
  CycleWeapon::UpGrade(targetLv);
  // The stream's gap and width are set before the endless routine starts.
  if (!IsAtTopLevel()) return;
  shootFixedSecond = Seconds(kStreamGapSeconds);
  weaponRange = kStreamHalfWidth;
  StopCycle();
  StartEndless();
}

Routine Weapon_Knift::Shoot() {
  const bool isStream = IsAtTopLevel();
  // In a stream the test stops at isStream, so the countdown stays untouched and just disabling
  // the weapon ends the loop. A volley of 3 throws at 3, 2 and 1 remaining.
  for (int remaining = bulletCount; isWeaponEnable && (isStream || remaining-- > 0);) {
    ThrowKnife();
    if (isStream) ThrowKnife();
    PlaySound("发镖");
    co_yield shootFixedSecond;
  }
}

void Weapon_Knift::ThrowKnife() {
  // Read for each knife, so a volley bends when the hero turns.
  const Vec2 ahead = PlayerController::APlayerController()->eWalkDir;
  const Vec2 start = HeroCenter() + Perpendicular(ahead) * Random().Float(-weaponRange, weaponRange);
  // The allowance must follow the throw, because KniftFlyObj::Throw resets it to zero.
  if (auto* knife = Throw<KniftFlyObj>(ThrowType::Knift, ahead, start)) knife->ThrowStrikeCount = strikeCount;
}

Routine Weapon_Knift::CheckWeaponFace() {
  for (;;) {
    FaceWithHero();
    co_yield NextFrame();
  }
}

void KniftFlyObj::Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) {
  ThrowBaseObj::Throw(weapon, direction, position);
  node().SetRight(direction);
  ThrowStrikeCount = 0;
  runtimeHit = 0;
  hideTime_add = 0;
}

void KniftFlyObj::Frame() {
  node().Move(throwDir * (kSpeed * Time::Delta()));
  hideTime_add += Time::Delta();
  // At 45 units a second, a knife that is not stopped covers about 90 units.
  if (hideTime_add >= kFlightSeconds) Recycle();
}

void KniftFlyObj::TriggerEntered(Collider& other) {
  MonsterBase* monster = MonsterOf(other);
  if (!monster) return;
  // With an allowance of 2, the first two monsters are hurt; the third ends the flight unhurt.
  if (runtimeHit >= ThrowStrikeCount) return Recycle();
  ++runtimeHit;
  Hit(monster);
}
