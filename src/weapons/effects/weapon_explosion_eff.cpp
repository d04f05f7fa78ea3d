/*
 * Sets off a blast at the monster that was hit and damages those around it. The range serves both
 * as the scale factor of the visual and as the search radius. The neighbours are gathered into a
 * borrowed list before the first is hurt, and each then rolls its own critical hit.
 */
#include "weapons/effects/weapon_explosion_eff.h"

#include "battle/effects/game_eff_controller.h"
#include "battle/run/battle_controller.h"
#include "framework/pools/kx_list_pool.h"
#include "framework/sound/kx_music_mgr.h"
#include "monsters/monster_base.h"

namespace {

constexpr int kBlastSeconds = 3;
constexpr std::string_view soundName = "Rocket_Explosion";

}  // namespace

void Weapon_ExplosionEff::TriggerEff(const AttackDataRuntime& attackData) {
  // Comes before the checks, so the sound plays even when the hit brings no blast.
  KXMusicMgr::Instance()->PlaySound2D(soundName, false, 0.6f);
  const BulletObj* bullet = BulletOf(attackData);
  if (!bullet || !attackData.hurtTarget) return;

  const Vec2 center = attackData.hurtTarget->node().Position();
  if (GameEffObj* blast = GameEffController::Instance()->PlayParticleEff("explosion_2", center, kBlastSeconds,
                                                                         GameSortLayerType::SceneEffect)) {
    blast->node().SetLocalScale(blast->node().LocalScale() * explosionRange);
  }

  // Still readable if the flight has just ended: recycling a record only marks it free, and its
  // values stay until the next Init.
  const BulletData_Runtime& shot = *bullet->mBulletData;
  auto& resultLists = KXListPool<MonsterBase*>::Pop();
  BattleController::Instance()->GetMonsterByDistance(center, explosionRange, attackData.hurtTarget,
                                                     &resultLists);
  for (MonsterBase* monster : resultLists) {
    // An attack of 20 with an explosionValue of 0.5 gives each neighbour a base of 10. The attack
    // is the record's current one, including what pierces have added.
    MakeMonsterExplosion(monster, shot.attackValue * shot.explosionValue, shot.criticalChance,
                         shot.criticalDamage);
  }
  // Hands the borrowed list back; an early return added above would have to do so too.
  KXListPool<MonsterBase*>::Push(resultLists);
}

void Weapon_ExplosionEff::MakeMonsterExplosion(MonsterBase* monster, float baseAttackValue,
                                               float criticalChance, float criticalDamage) {
  // The list was gathered before any damage, so a monster in it may have died since.
  if (!monster || monster->isDeath) return;
  // The blast deals damage only. It does not go through TryTriggerEff, so a neighbour sets off no
  // blast of its own here.
  monster->OnHurt(RollHit(*monster, baseAttackValue, criticalChance, criticalDamage));
}
