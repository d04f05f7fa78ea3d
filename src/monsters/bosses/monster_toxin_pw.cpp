#include "monsters/bosses/monster_toxin_pw.h"

#include "battle/effects/game_eff_controller.h"
#include "battle/player/player_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "framework/events/game_response.h"
#include "monsters/player_contact.h"

REGISTER_COMPONENT(MonsterToxin_PW);

namespace {

constexpr std::string_view kPuddleEffect = "蜗牛死后毒";
constexpr float kLandingDistance = 0.5f;

}  // namespace

void MonsterToxin_PW::Describe(Fields& fields) {
  fields("attackCoolTimeMax", attackCoolTimeMax);
  fields("toxinCollider", toxinCollider);
  fields("toxinBullet", toxinBullet);
  fields("toxinBoom", toxinBoom);
  fields("landingMark", landingMark);
}

void MonsterToxin_PW::Created() {
  GameResponse::Get().Monster_SetDeath.Add(this, &MonsterToxin_PW::ReturnToPool);
}

void MonsterToxin_PW::Frame() {
  if (attackCoolTimer > 0) attackCoolTimer -= Time::Delta();
}

void MonsterToxin_PW::SetData(float _attackValue, const Curve& _animationCurve, float _hight, Vec2 _aim,
                              float _speed, float time) {
  attackValue = _attackValue;
  animationCurve = _animationCurve;
  hight = _hight;
  aim = _aim;
  speed = _speed;
  lifeTime = time;
  disStart = Distance(node().Position(), aim);
  dir = Normalized(aim - node().Position());
  moveDis = 0;
  toxinCollider->SetEnabled(false);
  ShootFlyToxin();
}

void MonsterToxin_PW::ShowLandingMark(bool isShown) {
  if (!landingMark) return;
  landingMark->SetActive(isShown);
  if (isShown) landingMark->SetPosition(aim);
}

void MonsterToxin_PW::ShootFlyToxin() {
  toxinBullet->SetActive(true);
  StartRoutine(Fly());
}

Routine MonsterToxin_PW::Fly() {
  for (;;) {
    moveDis += speed * Time::Delta();
    const Vec2 velocity =
        dir * speed + Vec2(0, animationCurve.At(disStart > 0 ? moveDis / disStart : 1) * hight);
    node().Move(velocity * Time::Delta());
    toxinBullet->SetRight(velocity);
    ShowLandingMark(true);  // the glob carries its mark, which must stay on the aim
    if (disStart - moveDis < kLandingDistance) break;
    co_yield NextFrame();
  }
  Land();
}

void MonsterToxin_PW::Land() {
  ShowLandingMark(false);
  toxinBullet->SetActive(false);
  toxinBoom->SetActive(true);
  GameEffController::Instance()->PlayParticleEff(kPuddleEffect, node().Position(), static_cast<int>(lifeTime),
                                                 GameSortLayerType::GroundEffect);
  toxinCollider->SetEnabled(true);
  AutoRecycle();
}

void MonsterToxin_PW::AutoRecycle() { StartRoutine(DryUp()); }

Routine MonsterToxin_PW::DryUp() {
  co_yield Seconds(lifeTime);
  ReturnToPool();
}

void MonsterToxin_PW::TriggerStayed(Collider& other) {
  if (attackCoolTimer > 0) return;
  if (PlayerController* player = PlayerBehind(other)) {
    player->OnHurt(attackValue);
    attackCoolTimer = attackCoolTimeMax;
  }
}

void MonsterToxin_PW::ReturnToPool() {
  if (!node().IsActiveSelf()) return;
  ObjectPoolController::Instance()->RecycleMonsterToxin_PW(*this);
  toxinBullet->SetActive(false);
  toxinBoom->SetActive(false);
  ShowLandingMark(false);
}
