/*
 * Takes a puddle from its landing to its return. LieDown swaps the glob for the collider, contact
 * with that collider hurts the hero under a cooldown, and DryUp ends the puddle after its
 * lifetime. The Monster_SetDeath event can end it sooner, through the same ReturnToPool.
 */
#include "monsters/projectiles/poison_puddle.h"

#include "battle/effects/game_eff_controller.h"
#include "battle/player/player_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "framework/events/game_response.h"
#include "monsters/player_contact.h"

namespace {

constexpr std::string_view kPuddleEffect = "蜗牛死后毒";

}  // namespace

void PoisonPuddle::Describe(Fields& fields) {
  fields("attackCoolTimeMax", attackCoolTimeMax);
  fields("toxinCollider", toxinCollider);
  fields("toxinBullet", toxinBullet);
  fields("toxinBoom", toxinBoom);
}

void PoisonPuddle::Created() { GameResponse::Get().Monster_SetDeath.Add(this, &PoisonPuddle::ReturnToPool); }

void PoisonPuddle::Frame() {
  if (attackCoolTimer > 0) attackCoolTimer -= Time::Delta();
}

void PoisonPuddle::TriggerStayed(Collider& other) {
  if (attackCoolTimer > 0) return;
  // Only contact with the hero starts the cooldown; other colliders leave it alone.
  if (PlayerController* player = PlayerBehind(other)) {
    player->OnHurt(attackValue);
    attackCoolTimer = attackCoolTimeMax;
  }
}

void PoisonPuddle::LieDown() {
  toxinBullet->SetActive(false);
  toxinCollider->SetEnabled(true);
  // The effect counts whole seconds; the puddle itself lasts the fraction too.
  GameEffController::Instance()->PlayParticleEff(kPuddleEffect, node().Position(), static_cast<int>(lifeTime),
                                                 GameSortLayerType::GroundEffect);
  StartRoutine(DryUp());
}

Routine PoisonPuddle::DryUp() {
  // The wait starts at the landing, so time spent in flight does not shorten the puddle.
  co_yield Seconds(lifeTime);
  ReturnToPool();
}

void PoisonPuddle::ReturnToPool() {
  // An object that is already switched off, such as one waiting in its pool when the event comes,
  // is not recycled again.
  if (!node().IsActiveSelf()) return;
  Recycle();
  toxinBullet->SetActive(false);
  toxinBoom->SetActive(false);
}
