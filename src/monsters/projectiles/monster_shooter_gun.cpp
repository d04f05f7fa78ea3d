/*
 * Turns muzzles into shots, one pooled bullet or glob for each active muzzle. Both guns share the
 * helpers at the top: one walks the usable muzzles, one fires a volley along their axes and one
 * sets their angles by their place in the list. The first gun works with the muzzles it is given,
 * while the second can make its own and collects the active ones into its list. Angles are local,
 * so turning the gun turns the whole pattern.
 */
#include "monsters/projectiles/monster_shooter_gun.h"

#include "battle/player/player_controller.h"
#include "engine/engine.h"
#include "monsters/monster_base.h"
#include "monsters/projectiles/gun_picture.h"
#include "monsters/projectiles/monster_toxin.h"

REGISTER_COMPONENT(Monster_ShooterGun);
REGISTER_COMPONENT(GMonsterGun);

namespace {

constexpr float kSpitPuddleSeconds = 1;

using Muzzles = std::vector<Ref<Node>>;

template <class Fire>
void ForEachActive(const Muzzles& muzzles, Fire fire) {
  for (const Ref<Node>& muzzle : muzzles) {
    // The null test has to come first, as a list may hold empty entries.
    if (muzzle && muzzle->IsActiveSelf()) fire(*muzzle);
  }
}

void FireVolley(const Muzzles& muzzles, float attackValue, float speed, MonsterBulletType type) {
  ForEachActive(muzzles, [&](const Node& muzzle) {
    MonsterBullet::Fire(muzzle.Position(), muzzle.Right(), attackValue, speed, type);
  });
}

// The angle follows the index, so an empty entry leaves a gap instead of closing the fan: from 0
// in steps of 15, a missing second muzzle gives 0 and 30.
void FanOut(const Muzzles& muzzles, float firstDegrees, float stepDegrees) {
  for (size_t i = 0; i < muzzles.size(); ++i) {
    if (muzzles[i]) muzzles[i]->SetLocalRotation(firstDegrees + stepDegrees * static_cast<float>(i));
  }
  Log::Info("计算枪口角度");
}

}  // namespace

void Monster_ShooterGun::Describe(Fields& fields) {
  fields("monsterBase", monsterBase);
  fields("gunImg", gunImg);
  fields("shootPointsSpaceRotate", shootPointsSpaceRotate);
  fields("shootPoints", shootPoints);
}

void Monster_ShooterGun::Shoot(float attackValue, float speed, MonsterBulletType type) {
  FireVolley(shootPoints, attackValue, speed, type);
}

// The muzzles' own turns are ignored, but each bullet still starts at its own muzzle.
void Monster_ShooterGun::Shoot(float attackValue, float speed, Vec2 shootDir, MonsterBulletType type) {
  ForEachActive(shootPoints, [&](const Node& muzzle) {
    MonsterBullet::Fire(muzzle.Position(), shootDir, attackValue, speed, type);
  });
}

void Monster_ShooterGun::ShootToxin() {
  ForEachActive(shootPoints, [&](const Node& muzzle) {
    // Measured for each muzzle at the moment of the shot. The glob flies this far along the
    // muzzle's axis, so it comes down near the hero only if the muzzle points at him, and it does
    // not follow him afterwards.
    const float distance = Distance(muzzle.Position(), PlayerController::APlayerController()->ePosition);
    MonsterToxin::TakeAt(muzzle).SetData(monsterBase->AttackValueNow, distance, kSpitPuddleSeconds,
                                         ToxinType::flyToxin);
  });
}

void Monster_ShooterGun::ImgAdjustment(int adjust) { adjustScale = KeepUpright(gunImg.Get(), adjust); }
// The first muzzle lies on the gun's axis and the others turn away to one side: with 10 degrees,
// three muzzles stand at 0, 10 and 20.
void Monster_ShooterGun::ShootRotateCalculate() { FanOut(shootPoints, 0, shootPointsSpaceRotate); }
void Monster_ShooterGun::TrunOn() { node().SetActive(true); }
void Monster_ShooterGun::TrunOff() { node().SetActive(false); }

void GMonsterGun::Describe(Fields& fields) {
  fields("gunImg", gunImg);
  fields("shootPointsSpaceRotate", shootPointsSpaceRotate);
  fields("GunPointParent", GunPointParent);
  fields("GunPointList", GunPointList);
}

// Replaces all the muzzles under the parent. With 0 the list ends up empty and Shoot fires
// nothing.
void GMonsterGun::SetData(int gunPointNum) {
  // At once, or the old muzzles would take places in the fan.
  while (!GunPointParent->Children().empty()) GunPointParent->Children().back()->DestroyNow();
  for (int i = 0; i < gunPointNum; ++i) Node::Create("Muzzle", GunPointParent.Get());
  GunPointRotateCalculate();
}

void GMonsterGun::GunPointRotateCalculate() {
  const std::vector<Node*>& points = GunPointParent->Children();
  // Rebuilt from the children each time, so a muzzle switched on or off counts only after the next
  // call.
  GunPointList.clear();
  for (Node* point : points) {
    if (point->IsActiveSelf()) GunPointList.push_back(point);
  }
  // Converted to float before the subtraction, since an unsigned size of 0 would wrap around.
  // Three active muzzles 20 degrees apart give a spread of 40 and stand at -20, 0 and 20.
  const float spread = shootPointsSpaceRotate * (static_cast<float>(points.size()) - 1);
  FanOut(GunPointList, -spread / 2, shootPointsSpaceRotate);
}

void GMonsterGun::Shoot(float attackValue, float speed) {
  FireVolley(GunPointList, attackValue, speed, MonsterBulletType::normalRed);
}

void GMonsterGun::TrunOn() { node().SetActive(true); }
void GMonsterGun::TrunOff() { node().SetActive(false); }
