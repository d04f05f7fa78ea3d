/*
 * Gives bosses a common way to die, walk, aim, shoot and summon. SetDeath and OnDeath both end in
 * Vanish, which returns the boss to the pool from the callback of its death tween.
 */
#include "monsters/bosses/boss_base.h"

#include "battle/pools/object_pool_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/config/boss_config.h"
#include "data/config/config_controller.h"
#include "engine/engine.h"
#include "framework/helpers/utils.h"
#include "monsters/projectiles/monster_shooter_gun.h"

namespace {

constexpr float kSummonRingRadius = 10;
constexpr float kSummonWaitSeconds = 1;
constexpr float kSummonDifficulty = 0.1f;

}  // namespace

void BossBase::Created() {
  MonsterBase::Created();
  config = ConfigController::Instance()->bossConfig;
}

void BossBase::SetDeath() {
  if (isDeath) return;
  OnDeathBefore();
  Vanish();
}

void BossBase::OnDeath(const AttackDataRuntime&) { Vanish(); }

void BossBase::Vanish() {
  PlayDeathTween([this] { ObjectPoolController::Instance()->RecycleBoss(*this); });
}

float BossBase::LifeRatio() const { return blood / data_config->life; }

void BossBase::Walk(float sense) {
  const Vec2 moveDir = ToPlayer();
  // The step is capped at the length of moveDir before sense scales it: with a WalkStep of 5, a
  // length of 3 and a sense of 1, the boss moves 3 and does not overshoot. A negative sense moves
  // it the opposite way.
  SetEPosition(ePosition + Normalized(moveDir) * (sense * std::min(WalkStep(), Length(moveDir))));
}

void BossBase::Aim(Monster_ShooterGun& gun) const { gun.node().SetRight(ToPlayer()); }

void BossBase::Fire(Monster_ShooterGun& gun, const Skill_NormalFire& skill) {
  gun.Shoot(skill.ButtleAttackValue, skill.ButtleSpeed, MonsterBulletType::normalRed);
}

void BossBase::Summon(int monsterId, Vec2 position) {
  MonsterSpawn::Instance()->InstantiateMonster(monsterId, position, kSummonWaitSeconds, kSummonDifficulty,
                                               true);
}

void BossBase::SummonRing(const Skill_Summon& skill) const {
  for (int i = 0; i < skill.summonNum; ++i)
    Summon(skill.ID, RingPlace(i, skill.summonNum, kSummonRingRadius));
}

Vec2 BossBase::RingPlace(int index, int count, float radius) const {
  // The division is in whole degrees: a count of 4 gives 0, 90, 180 and 270, while 7 gives steps
  // of 51 and a last gap of 54. The count must not be 0, which SummonRing's loop ensures.
  const int degrees = index * (360 / count);
  return node().Position() + Utils::RotationOfVectors(static_cast<float>(degrees)) * radius;
}
