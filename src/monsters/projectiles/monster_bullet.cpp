/*
 * Flies pooled shots and decides their hits by distance. Fire takes a bullet, places and turns it
 * and then resets its data; from then on each frame moves it along its own right axis and measures
 * how far it is from the hero. Its range, a hit and the Monster_SetDeath event all end it through
 * ReturnToPool.
 */
#include "monsters/projectiles/monster_bullet.h"

#include "battle/player/player_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_view.h"
#include "framework/events/game_response.h"

REGISTER_COMPONENT(MonsterBullet);

namespace {

// Squared, like the distance it is compared with.
constexpr float kHitDistanceSqr = 1;  // from the middle of the hero's body

}  // namespace

void MonsterBullet::SpriteTypeStruct::Describe(Fields& fields) {
  fields("type", type);
  fields("sprite", sprite);
}

MonsterBullet& MonsterBullet::Fire(Vec2 position, Vec2 direction, float attackValue, float speed,
                                   MonsterBulletType type) {
  MonsterBullet& bullet = ObjectPoolController::Instance()->GetMonsterBullet();
  bullet.SetEPosition(position);
  // The turn is the course: Frame reads the direction back from the node.
  bullet.node().SetRight(direction);
  bullet.SetData(attackValue, speed, type);
  return bullet;
}

void MonsterBullet::Describe(Fields& fields) {
  fields("nowSprite", nowSprite);
  fields("spriteList", spriteList);
  fields("dirMax", dirMax);
}

void MonsterBullet::SetData(float _attackValue, float _speed, MonsterBulletType type) {
  bulletType = type;
  // A reused bullet would otherwise start with part of its range already flown.
  dir = 0;
  attackValue = _attackValue;
  speed = _speed;
  bulletTypeSwitch(type);
}

void MonsterBullet::bulletTypeSwitch(MonsterBulletType type) {
  for (const SpriteTypeStruct& look : spriteList) {
    // The search runs to the end, so of two entries with the same type the later one wins.
    if (look.type == type) nowSprite->sprite = look.sprite;
  }
}

void MonsterBullet::SetEPosition(Vec2 position) {
  ePosition = position;
  node().SetPosition(position);
}

void MonsterBullet::Created() {
  GameResponse::Get().Monster_SetDeath.Add(this, &MonsterBullet::ReturnToPool);
}

void MonsterBullet::Frame() {
  const float step = speed * Time::Delta();
  SetEPosition(node().Position() + node().Right() * step);
  // The absolute value lets a negative speed use up the range too. With speed 10 and frames of
  // 0.02 seconds a step is 0.2 units, so a range of 5 lasts about 25 frames.
  dir += std::abs(step);
  if (dir > dirMax) {
    dir = 0;
    ReturnToPool();
  }

  PlayerController* player = PlayerController::APlayerController().Get();
  if (player && DistanceSqr(ePosition, player->eBodyCenterPostion) < kHitDistanceSqr) {
    player->OnHurt(attackValue);
    ReturnToPool();
  }
}

void MonsterBullet::ReturnToPool() {
  // The event can reach a bullet that is already switched off, and this check keeps it from being
  // recycled again.
  if (node().IsActiveSelf()) ObjectPoolController::Instance()->RecycleMonsterBullet(*this);
}
