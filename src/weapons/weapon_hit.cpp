#include "weapons/weapon_hit.h"

#include <typeinfo>
#include <unordered_map>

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
  GameEffController::Instance()->BurstParticleEff("shouji", target.GetTarget().Position(),
                                                  GameSortLayerType::SceneEffect);
}

// A dynamic cast walks a component's bases comparing the names of types, and a crowd's contacts ask this
// hundreds of times a frame, so whether a kind of component is a monster is worked out once per kind.
// Worlds may run side by side on threads, each with its own record.
MonsterBase* MonsterOf(const Collider& collider) {
  thread_local std::unordered_map<const std::type_info*, bool> isMonster;
  for (const auto& component : collider.node().Components()) {
    const auto [kind, isNew] = isMonster.try_emplace(&typeid(*component), false);
    if (isNew) kind->second = dynamic_cast<MonsterBase*>(component.get()) != nullptr;
    if (kind->second) return static_cast<MonsterBase*>(component.get());
  }
  return nullptr;
}

bool HasPassed(float seconds, double since) { return Time::Now() - since >= seconds - Time::kTolerance; }
