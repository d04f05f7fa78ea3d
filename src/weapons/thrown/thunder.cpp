/*
 * Strikes random monsters near the hero, and whatever stands close to each. Shoot gathers the
 * candidates once for a volley and then hands over to the base class's volley. ShootStep picks one
 * of them and searches again around it. Both searches share hitCollider, so the candidates have to
 * be copied to a list of their own.
 */
#include "weapons/thrown/thunder.h"

#include "battle/effects/game_eff_controller.h"
#include "battle/player/player_cam_controller.h"
#include "battle/player/player_controller.h"
#include "data/config/weapon_upgrade_config.h"
#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "monsters/monster_base.h"
#include "weapons/weapon_hit.h"

REGISTER_COMPONENT(Weapon_Thunder);
REGISTER_COMPONENT(ThunderFlyObj);

namespace {

constexpr float kStrikeRadius = 5;
constexpr float kViewMargin = 5;
constexpr size_t kMostResults = 50;

}  // namespace

void Weapon_Thunder::Created() { mMonsterLayerMask = LayerMask::Of("Monster"); }

void Weapon_Thunder::ReadLevel(int level) {
  bulletCount = LevelTables().Thunder.targetConfig.at(level).bulletCount;
}

void Weapon_Thunder::Query(Vec2 center, float radius) {
  OverlapCircle(center, radius, hitCollider, mMonsterLayerMask);
  // At most 50 colliders count, both as candidates and as victims of one strike.
  if (hitCollider.size() > kMostResults) hitCollider.resize(kMostResults);
}

Routine Weapon_Thunder::Shoot() {
  mCatchMonsterList.clear();
  Query(PlayerController::APlayerController()->ePosition,
        PlayerCamController::Instance()->viewSizeRadius - kViewMargin);
  for (const Collider* collider : hitCollider) {
    MonsterBase* monster = MonsterOf(*collider);
    if (monster && !monster->isDeath) mCatchMonsterList.push_back(monster);
  }
  // With nobody to strike the volley ends here, so ShootStep can rely on a list that isn't empty.
  if (mCatchMonsterList.empty()) co_return;

  Routine strikes = CycleWeapon::Shoot();
  co_yield strikes;
}

void Weapon_Thunder::ShootStep(int) {
  const Ref<MonsterBase>& struck =
      mCatchMonsterList[Random().Int(0, static_cast<int>(mCatchMonsterList.size()))];
  if (!struck) return;  // the wave has ended
  // Copied before the hits, which may kill the struck monster; the effect still needs the place.
  const Vec2 spot = struck->ePosition;
  Query(spot, kStrikeRadius);
  for (const Collider* collider : hitCollider) DoAttack(MonsterOf(*collider));
  GameEffController::Instance()->PlayParticleEff("闪电攻击", spot, 1, GameSortLayerType::SceneEffect);
  PlaySound("闪电");
}
