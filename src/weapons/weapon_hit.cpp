#include "weapons/weapon_hit.h"

#include "battle/effects/game_eff_controller.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "monsters/monster_base.h"

AttackDataRuntime RollHit(MonsterBase& target, float attack, float criticalChance, float criticalDamage) {
  const bool isCritical = criticalChance * 100 >= static_cast<float>(Random().Int(0, 100));
  return {.hurtTarget = &target,
          .attackValue = isCritical ? attack * (criticalDamage + 2) : attack,
          .isCritical = isCritical};
}

void PlayHitSpark(const IWeaponTarget& target) {
  GameEffController::Instance()->PlayParticleEff("shouji", target.GetTarget().Position(), 1,
                                                 GameSortLayerType::SceneEffect);
}

MonsterBase* MonsterOf(const Collider& collider) { return collider.node().Get<MonsterBase>(); }

bool HasPassed(float seconds, double since) { return Time::Now() - since >= seconds - Time::kTolerance; }
