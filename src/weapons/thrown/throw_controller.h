#pragma once

#include <map>
#include <vector>

#include "data/enums.h"
#include "framework/core/scene_singleton.h"
#include "weapons/projectile_pool.h"
#include "weapons/thrown/throw_base_obj.h"

class ThrowConfig;

// The values of one throw, for objects that do not take them from their weapon.
struct ThrowData_Runtime {
  // Adds the hero's attack to `attack`.
  void Init(ThrowType type, int level, Vec2 from, Vec2 direction, float attack, float critDamage,
            float critChance);
  bool IsFree() const { return !isUsing; }
  void Recycle() { isUsing = false; }

  ThrowType throwType = ThrowType::Bottle;
  Vec2 origin{0};
  Vec2 shootDir{1};
  float attackValue = 1;
  float criticalDamage = 1;
  float criticalChance = 0;
  bool isUsing = false;
  int weaponLevel = 0;
  float second = 0;
  float attackRange = 0;
};

// The pools of everything that is thrown. It owns the objects for good; weapons only borrow them.
class ThrowController : public SceneSingleton<ThrowController> {
 public:
  static constexpr int bulletCachedCount = 50;  // not used: ThrowConfig sizes each pool

  // Null for a kind without a pool.
  ThrowBaseObj* Throw(WeaponBase& attackWeaponBase, ThrowType mThrowType, Vec2 throwDir, Vec2 throwPos);
  void ForceRecycle();
  int CountInPlay() const;

  std::map<ThrowType, ProjectilePool<ThrowBaseObj>> allThrowDict;
  std::vector<ThrowData_Runtime> all_ThrowRuntimeDatas;

 protected:
  void OnInit() override;

 private:
  Ref<ThrowConfig> mThrowConfig;
};
