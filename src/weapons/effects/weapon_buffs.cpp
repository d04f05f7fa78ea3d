/*
 * Deals damage from components that sit on a node instead of flying. The attack and critical
 * values must be set before StartFire, which starts the work and leads to the component's own
 * removal. The blast hits once and goes a frame later, while the burn runs a routine and a timer
 * side by side, both hurting through Hurt.
 */
#include "weapons/effects/weapon_buffs.h"

#include "engine/time/time.h"
#include "monsters/monster_base.h"
#include "weapons/bullets/bullet_controller.h"
#include "weapons/effects/weapon_fire_eff.h"

REGISTER_COMPONENT(Weapon_ExplosionBuff);
REGISTER_COMPONENT(Weapon_FireBuff);

// Drawn from the same counter as the bullets' ids, so a buff and a bullet never share one.
void WeaponBuff::Created() { bulletID = BulletController::Instance()->GenerateUniqueID(); }

void Weapon_ExplosionBuff::StartFire(MonsterBase& target) {
  AttackDataRuntime hit = RollHit(target, attackValue, criticalChance, criticalDamage);
  hit.bullet_attacker = this;
  if (!target.isDeath) target.OnHurt(hit);
  StartRoutine(DestroyNextFrame());
}

Routine Weapon_ExplosionBuff::DestroyNextFrame() {
  // The component outlives the hit by a frame, as the hit data points to it as the attacker.
  co_yield NextFrame();
  Destroy();
}

void Weapon_FireBuff::StartFire(MonsterBase& monster, int second, float triggerCd) {
  target = &monster;
  secondCount = static_cast<float>(second);
  Weapon_FireEff::PlayFlame(monster, second);
  StartRoutine(Burn());

  // With 3 seconds and an interval of 0.5 the timer allows 6 ticks and Burn 3 more, so the monster
  // is hurt up to 9 times.
  timerTicksLeft = Weapon_FireEff::TickCount(second, triggerCd);
  fireTimer.Cancel();
  fireTimer = Timer::Start(
      {.seconds = triggerCd, .repeats = true, .owner = this, .onComplete = [this] { OnTimer(); }});
}

bool Weapon_FireBuff::IsTargetAlive() const { return target && !target->isDeath; }

void Weapon_FireBuff::Hurt() {
  if (!IsTargetAlive()) return;
  target->OnHurt({.bullet_attacker = this, .hurtTarget = target.Get(), .attackValue = attackValue});
}

void Weapon_FireBuff::OnTimer() {
  Hurt();
  // Asks about the target again because the tick just dealt may have killed it.
  if (--timerTicksLeft <= 0 || !IsTargetAlive()) fireTimer.Cancel();
}

Routine Weapon_FireBuff::Burn() {
  double beginTick = Time::Now();
  while (IsTargetAlive() && secondCount >= triggetCd) {
    co_yield NextFrame();
    // Goes back through the loop's condition, so a death ends the burn within a frame and not at
    // the next full second.
    if (!HasPassed(triggetCd, beginTick)) continue;
    beginTick = Time::Now();
    secondCount -= triggetCd;
    Hurt();
  }
  Destroy();
}
