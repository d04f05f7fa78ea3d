#pragma once

#include <vector>

#include "monsters/projectiles/monster_bullet.h"

class MonsterBase;

// A gun with any number of muzzles. Each fires along its own x axis, so their turns make the pattern and
// turning the gun's node aims it. A missing or inactive muzzle is skipped.
class Monster_ShooterGun : public Component {
 public:
  void Describe(Fields& fields) override;

  void Shoot(float attackValue, float speed, MonsterBulletType type);
  // All muzzles fire the same way.
  void Shoot(float attackValue, float speed, Vec2 shootDir, MonsterBulletType type);
  // Globs that land as far away as the hero is.
  void ShootToxin();

  // Keeps the picture upright: 1 when the owner faces right, -1 when left.
  void ImgAdjustment(int adjust);
  // Spreads the muzzles `shootPointsSpaceRotate` degrees apart.
  void ShootRotateCalculate();
  void SetData() {}
  void TrunOn();
  void TrunOff();

  Ref<MonsterBase> monsterBase;
  Ref<Node> gunImg;  // none where the gun is part of the figure
  float shootPointsSpaceRotate = 0;
  std::vector<Ref<Node>> shootPoints;
  Vec2 adjustScale{0};
};

// A simpler gun that makes its own muzzles, as a fan around its axis.
class GMonsterGun : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetData(int gunPointNum);
  void GunPointRotateCalculate();
  void Shoot(float attackValue, float speed);
  void TrunOn();
  void TrunOff();

  Ref<Node> gunImg;
  float shootPointsSpaceRotate = 0;  // degrees between muzzles
  Ref<Node> GunPointParent;
  std::vector<Ref<Node>> GunPointList;
};
