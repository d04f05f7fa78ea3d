#pragma once

#include <functional>

#include "weapons/bullets/bullet_data_runtime.h"
#include "weapons/weapon_hit.h"

// A pooled bullet. It flies straight until its range or its lifetime is used up, or until it hits a
// monster; one that pierces flies on until its pierce effect takes it back.
class BulletObj : public BulletBase {
 public:
  // Once, when its pool has made it.
  void Init();
  void Shoot(BulletData_Runtime& bulletData);
  // Takes everything over from the record again, the direction as fired included.
  void UpdateBulletInfo();
  void SetShootDir(Vec2 direction);
  bool IsFree() const { return !isUsing; }
  void Recycle();

  Vec2 GetHitDir() const override { return shootDir; }
  void ForceRecycle() override { Recycle(); }

  BulletData_Runtime* mBulletData = nullptr;  // of its latest flight
  Ref<IWeaponTarget> missWeaponTarget;        // it passes through this one once
  std::function<void()> OnBulletKillTarget;

 protected:
  void Frame() override;
  void TriggerEntered(Collider& other) override;

 private:
  Routine Lifetime();

  bool isUsing = false;
  Vec2 firePoint{0};
  float moveSpeed = BulletData_Runtime::kSpeed;
  float moveDistance = -1;
  Vec2 shootDir{0};
  Vec2 originalScale{1};
};
