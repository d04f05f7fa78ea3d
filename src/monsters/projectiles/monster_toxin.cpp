#include "monsters/projectiles/monster_toxin.h"

#include "battle/effects/game_eff_controller.h"
#include "battle/player/player_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "framework/events/game_response.h"
#include "monsters/player_contact.h"

REGISTER_COMPONENT(MonsterToxin);

namespace {

constexpr std::string_view kPuddleEffect = "蜗牛死后毒";

}  // namespace

MonsterToxin& MonsterToxin::TakeAt(const Node& origin) {
  MonsterToxin& toxin = ObjectPoolController::Instance()->GetMonsterToxin();
  toxin.node().SetPosition(origin.Position());
  toxin.node().SetRight(origin.Right());
  return toxin;
}

void MonsterToxin::Describe(Fields& fields) {
  fields("attackCoolTimeMax", attackCoolTimeMax);
  fields("speed", speed);
  fields("toxinCollider", toxinCollider);
  fields("toxinBullet", toxinBullet);
  fields("toxinBoom", toxinBoom);
}

void MonsterToxin::Created() { GameResponse::Get().Monster_SetDeath.Add(this, &MonsterToxin::ReturnToPool); }

void MonsterToxin::Frame() {
  if (attackCoolTimer > 0) attackCoolTimer -= Time::Delta();
}

void MonsterToxin::SetData(float _attackValue, float dis, float time, ToxinType toxinType) {
  dirMax = dis;
  dir = 0;
  attackValue = _attackValue;
  lifeTime = time;
  toxinCollider->SetEnabled(false);
  if (toxinType == ToxinType::flyToxin) {
    StartRoutine(Fly());
  } else {
    Land();
  }
}

Routine MonsterToxin::Fly() {
  toxinBullet->SetActive(true);
  for (;;) {
    const float step = speed * Time::Delta();
    node().Move(node().Right() * step);
    dir += step;
    if (dir > dirMax) break;
    co_yield NextFrame();
  }
  toxinBoom->SetActive(true);
  Land();
}

void MonsterToxin::Land() {
  dir = 0;
  toxinBullet->SetActive(false);
  toxinCollider->SetEnabled(true);
  GameEffController::Instance()->PlayParticleEff(kPuddleEffect, node().Position(), static_cast<int>(lifeTime),
                                                 GameSortLayerType::GroundEffect);
  StartRoutine(DryUp());
}

Routine MonsterToxin::DryUp() {
  co_yield Seconds(lifeTime);
  ReturnToPool();
}

void MonsterToxin::TriggerStayed(Collider& other) {
  if (attackCoolTimer > 0) return;
  if (PlayerController* player = PlayerBehind(other)) {
    player->OnHurt(attackValue);
    attackCoolTimer = attackCoolTimeMax;
  }
}

void MonsterToxin::ReturnToPool() {
  if (!node().IsActiveSelf()) return;
  ObjectPoolController::Instance()->RecycleMonsterToxin(*this);
  toxinBullet->SetActive(false);
  toxinBoom->SetActive(false);
}
