#pragma once

#include <deque>
#include <map>

#include "framework/core/scene_singleton.h"
#include "weapons/bullets/bullet_obj.h"
#include "weapons/projectile_pool.h"

class BulletConfig;

// The pools of the guns' bullets and of the records that they fly with. Both only ever grow.
class BulletController : public SceneSingleton<BulletController> {
 public:
  static constexpr int bulletCachedCount = 50;  // records are made this many plus one at a time

  // Launches a bullet with its on-hit effects attached; null for a kind without a pool.
  BulletObj* Shoot(BulletData_Runtime& bulletData, int weaponLevel);
  // It stays free until its Init.
  BulletData_Runtime& GetFreeBulletData();
  void ForceRecycle();
  int GenerateUniqueID() { return bulletUniqueIdCount++; }

  std::map<BulletType, ProjectilePool<BulletObj>> allBulletDictNew;

 protected:
  void OnInit() override;

 private:
  BulletObj* GetFreeBullet(BulletType type);
  void CreateBulletData();

  Ref<BulletConfig> mBulletConfig;
  std::deque<BulletData_Runtime> all_BulletRuntimeDatas;  // a deque, because bullets point into it
  int bulletUniqueIdCount = 0;
};
