/*
 * Rings the hero with blades that hurt monsters on contact. Weapon_Gear owns the timing and the
 * list of borrowed blades. Its Frame turns them with UpdateMove, while Shoot lays out a fresh ring
 * and then just waits for the phase to end. A contact goes from the blade through Hit back to the
 * weapon's DoAttack.
 */
#include "weapons/thrown/gear.h"

#include "battle/player/player_controller.h"
#include "data/config/weapon_upgrade_config.h"
#include "engine/time/time.h"
#include "weapons/weapon_hit.h"

REGISTER_COMPONENT(GearFlyObj);
REGISTER_COMPONENT(Weapon_Gear);

namespace {

constexpr float kOrbitRadius = 8;
constexpr float kOrbitDegreesPerSecond = 180;
constexpr float kSecondsPerTurn = 1;
constexpr std::string_view kSawSound = "电锯";
constexpr float kSawSoundSeconds = 1.5f;

Vec2 HeroFeet() { return PlayerController::APlayerController()->ePosition; }

}  // namespace

void GearFlyObj::Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) {
  ThrowBaseObj::Throw(weapon, direction, position);
  Spin(kSecondsPerTurn);
}

void GearFlyObj::UpdateMove(float angle) {
  // Normalizing again at each step keeps rounding errors from slowly changing the radius. The
  // position is taken afresh from the hero's feet, so the ring follows the hero.
  throwDir = Normalized(Rotated(throwDir, angle));
  node().SetPosition(HeroFeet() + throwDir * kOrbitRadius);
}

void GearFlyObj::TriggerEntered(Collider& other) { Hit(MonsterOf(other)); }

void Weapon_Gear::ReadLevel(int level) { bulletCount = LevelTables().Gear.targetConfig.at(level).gearCount; }

void Weapon_Gear::UpGrade(int targetLv) {
  CycleWeapon::UpGrade(targetLv);
  // Compared after the base upgrade, so that a changed count shows at once and an equal one leaves
  // the ring alone.
  if (bulletCount != std::ssize(FlyGearList)) UpdateFlyObjNumberAndPos();
  if (!IsAtTopLevel()) return;
  StopCycle();
  StartEndless();
}

void Weapon_Gear::Started() {
  CycleWeapon::Started();
  PlaySound(kSawSound);
}

Routine Weapon_Gear::Shoot() {
  UpdateFlyObjNumberAndPos();
  const double beginTime = Time::Now();
  do {
    co_yield NextFrame();
  } while (!IsPhaseOver(beginTime));
}

void Weapon_Gear::UpdateFlyObjNumberAndPos() {
  // The old blades go back first, so the pool can hand them out again.
  Recycle();
  for (int i = 0; i < bulletCount; ++i) {
    // With 3 blades the angles are 0, 120 and 240 degrees. A count of zero skips the loop, and
    // with it the division.
    auto* blade = Throw<GearFlyObj>(ThrowType::Gear, FromUp(360 / bulletCount * i), HeroFeet());
    if (blade) FlyGearList.push_back(blade);
  }
}

void Weapon_Gear::Frame() {
  if (FlyGearList.empty()) return;
  // The end of a wave takes all blades away. They come out again with the next one.
  if (!FlyGearList.front()->IsOutFor(*this)) {
    if (!isWeaponEnable) return;
    UpdateFlyObjNumberAndPos();
  }

  timeSound_add += Time::Delta();
  if (timeSound_add >= kSawSoundSeconds) {
    timeSound_add = 0;
    PlaySound(kSawSound);
  }
  for (const Ref<GearFlyObj>& blade : FlyGearList) blade->UpdateMove(kOrbitDegreesPerSecond * Time::Delta());
}
