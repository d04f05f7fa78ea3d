/*
 * Throws a glob at a fixed point and turns it into a puddle there. SetData measures the flight and
 * starts Fly, which moves the node frame by frame until Land hands over to the puddle code of the
 * base class. The collider stays off during the flight.
 */
#include "monsters/bosses/monster_toxin_pw.h"

#include "battle/pools/object_pool_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

REGISTER_COMPONENT(MonsterToxin_PW);

namespace {

constexpr float kLandingDistance = 0.5f;

}  // namespace

void MonsterToxin_PW::Describe(Fields& fields) {
  PoisonPuddle::Describe(fields);
  fields("landingMark", landingMark);
}

void MonsterToxin_PW::SetData(float _attackValue, const Curve& _animationCurve, float _hight, Vec2 _aim,
                              float _speed, float time) {
  attackValue = _attackValue;
  animationCurve = _animationCurve;
  hight = _hight;
  aim = _aim;
  speed = _speed;
  lifeTime = time;
  // Distance and direction are measured once from the present position, so the node must be placed
  // before SetData is called.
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
    // Counts the straight way and leaves out the arc's extra movement. Speed must be positive for
    // a longer flight to end.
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
  toxinBoom->SetActive(true);
  LieDown();
}

void MonsterToxin_PW::AutoRecycle() { StartRoutine(DryUp()); }

void MonsterToxin_PW::Recycle() {
  ObjectPoolController::Instance()->RecycleMonsterToxin_PW(*this);
  // Land hides the mark as well; this covers a glob that is taken back before it lands.
  ShowLandingMark(false);
}
