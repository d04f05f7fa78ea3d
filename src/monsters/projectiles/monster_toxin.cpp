/*
 * Places pooled poison at a node and either flies it forward or lays it down at once. Both ways
 * meet in Land, which leaves the damage and the drying up to the base class.
 */
#include "monsters/projectiles/monster_toxin.h"

#include "battle/pools/object_pool_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

REGISTER_COMPONENT(MonsterToxin);

MonsterToxin& MonsterToxin::TakeAt(const Node& origin) {
  MonsterToxin& toxin = ObjectPoolController::Instance()->GetMonsterToxin();
  toxin.node().SetPosition(origin.Position());
  toxin.node().SetRight(origin.Right());
  return toxin;
}

void MonsterToxin::Describe(Fields& fields) {
  PoisonPuddle::Describe(fields);
  fields("speed", speed);
}

void MonsterToxin::SetData(float _attackValue, float dis, float time, ToxinType toxinType) {
  dirMax = dis;
  dir = 0;
  attackValue = _attackValue;
  lifeTime = time;
  // A reused object must not hurt while it flies; LieDown switches the collider on again.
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
    // Tested after the move, so the glob passes its distance by up to one step: with steps of 0.1
    // and a distance of 0.25 it lands at 0.3.
    if (dir > dirMax) break;
    co_yield NextFrame();
  }
  toxinBoom->SetActive(true);  // only a flown glob splashes
  Land();
}

void MonsterToxin::Land() {
  dir = 0;
  LieDown();
}

void MonsterToxin::Recycle() { ObjectPoolController::Instance()->RecycleMonsterToxin(*this); }
