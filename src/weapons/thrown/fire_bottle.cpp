/*
 * Throws a ring of bottles around the hero, each of which leaves a burning patch where its flight
 * ends. The weapon holds the level's values; the bottle passes the weapon on to the patch, which
 * reads duration, size and attack from it. The patch lights monsters as they enter and checks
 * again while they stay, until its timer runs out.
 */
#include "weapons/thrown/fire_bottle.h"

#include "battle/effects/game_eff_controller.h"
#include "data/config/weapon_upgrade_config.h"
#include "engine/time/time.h"
#include "framework/sound/kx_music_mgr.h"
#include "weapons/effects/weapon_fire_eff.h"
#include "weapons/weapon_eff_helper.h"

REGISTER_COMPONENT(Weapon_FireBottle);
REGISTER_COMPONENT(BottleFlyObj);
REGISTER_COMPONENT(ThrowLandFireObj);

namespace {

constexpr float kStepGapSeconds = 0.05f;
constexpr float kBottleSpeed = 10;
constexpr float kBottleRange = 10;
constexpr float kSecondsPerTurn = 1;
constexpr float kCheckSeconds = 1;
constexpr float kBurnTickSeconds = 1;
constexpr size_t kMonstersOnAPatch = 64;  // room made in advance

}  // namespace

Weapon_FireBottle::Weapon_FireBottle() : CycleWeapon(Cycle::Volley) {
  // Undoes the base constructor's choice. Being active from the start as well, the weapon does not
  // wait in CheckShoot for a first target.
  isWeaponAutoAim = true;
  isWeaponActive = true;
  shootFixedSecond = Seconds(kStepGapSeconds);
}

void Weapon_FireBottle::ReadLevel(int level) {
  const auto& row = LevelTables().FireBottle.targetConfig.at(level);
  bulletCount = row.bottleCount + bulletCountByGain;
  fireSecond = row.second + fireSecondByGain;
  fireRange = row.attackRange;
}

void Weapon_FireBottle::ShootStep(int index) {
  // The division is between whole numbers. Four bottles go out at 0, 90, 180 and 270 degrees;
  // seven go in steps of 51, and the last gap is 54.
  Throw(ThrowType::Bottle, FromUp(360 / bulletCount * index), HeroCenter());
  PlaySound("throw", 2);
}

void BottleFlyObj::Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) {
  ThrowBaseObj::Throw(weapon, direction, position);
  moveTotalDis = 0;
  Spin(kSecondsPerTurn);
}

void BottleFlyObj::Frame() {
  // The limit makes every bottle land exactly at its range, however long the last frame was. At 10
  // units per second that takes one second.
  moveTotalDis = std::min(moveTotalDis + kBottleSpeed * Time::Delta(), kBottleRange);
  node().SetPosition(throwPos + throwDir * moveTotalDis);
  if (moveTotalDis < kBottleRange) return;

  // The fire takes its values from the weapon, so without one the bottle just breaks.
  if (attackWeaponBase) {
    ThrowController::Instance()->Throw(*attackWeaponBase, ThrowType::LandFire, Vec2(0), node().Position());
  }
  KXMusicMgr::Instance()->PlaySound2D("bottlebroken", false, 1);
  Recycle();
}

void ThrowLandFireObj::Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) {
  // A cast to a reference throws std::bad_cast on a mismatch, so no other class of weapon may
  // throw this patch.
  mBottleWeapon = &dynamic_cast<Weapon_FireBottle&>(weapon);
  ThrowBaseObj::Throw(weapon, direction, position);
  // Cut to whole seconds, 3.7 to 3, and used for the timer, the flames and the burn alike, so that
  // they agree.
  secondCount = static_cast<int>(mBottleWeapon->fireSecond);
  node().SetLocalScale(mBottleWeapon->fireRange);
  lifeTimer = Timer::After(static_cast<float>(secondCount), this, [this] { CheckDestroy(); });

  if (secondCount <= 0) return;  // an effect without seconds would never end
  if (GameEffObj* flames = GameEffController::Instance()->PlayParticleEff("ps_火_06", position, secondCount,
                                                                          GameSortLayerType::GroundEffect)) {
    flames->node().SetLocalScale(flames->node().LocalScale() * mBottleWeapon->fireRange);
  }
}

void ThrowLandFireObj::Init() {
  ThrowBaseObj::Init();
  hurtObjs.reserve(kMonstersOnAPatch);
}

void ThrowLandFireObj::Recycle() {
  ThrowBaseObj::Recycle();
  // The copy is used again, so neither a timer nor visits of this life may carry over into the
  // next.
  lifeTimer.Cancel();
  hurtObjs.clear();
}

void ThrowLandFireObj::TriggerFire(MonsterBase& monster) const {
  // A monster that already burns from a patch is not lit again, so overlapping patches do not add
  // up. Once its burn is over, a later check can light it anew.
  if (!mBottleWeapon || WeaponEffHelper::IsBurning(monster, MonsterHurtBuffType::LandFire)) return;
  Weapon_FireEff::TransferBurns(monster, MonsterHurtBuffType::LandFire, mBottleWeapon->currentAttack,
                                secondCount, mBottleWeapon->attribute_CriticalChance,
                                mBottleWeapon->attribute_CriticalDamage, kBurnTickSeconds);
}

void ThrowLandFireObj::TriggerEntered(Collider& other) {
  MonsterBase* monster = MonsterOf(other);
  if (!monster) return;
  TriggerFire(*monster);
  // A collider that is listed already gets a new time and no second entry, so the search in
  // TriggerStayed has one match at most.
  const auto visit = std::ranges::find(hurtObjs, &other, &Visit::body);
  if (visit != hurtObjs.end()) {
    visit->checkTime = Time::Now();
  } else {
    hurtObjs.push_back({&other, Time::Now()});
  }
}

void ThrowLandFireObj::TriggerStayed(Collider& other) {
  const auto visit = std::ranges::find(hurtObjs, &other, &Visit::body);
  // Limits the checks to about one a second for each collider: one that entered at 10.0 is looked
  // at again at about 11.0, and not on the frames between.
  if (visit == hurtObjs.end() || !HasPassed(kCheckSeconds, visit->checkTime)) return;
  // The time starts afresh whether or not a burn is lit, so a monster still burning is tried again
  // a second later.
  visit->checkTime = Time::Now();
  if (MonsterBase* monster = MonsterOf(other)) TriggerFire(*monster);
}

void ThrowLandFireObj::TriggerExited(Collider& other) {
  // Forgetting the collider makes a return count as a new visit, with its own time of entry.
  std::erase_if(hurtObjs, [&other](const Visit& visit) { return visit.body == &other; });
}
