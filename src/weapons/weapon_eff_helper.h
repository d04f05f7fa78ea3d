#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world_local.h"
#include "monsters/monster_buff_base.h"
#include "weapons/effects/weapon_eff_base.h"
#include "weapons/effects/weapon_eff_type.h"

// Keeps the on-hit effects of every bullet in flight, the pools that they come from, and the burns on
// every monster. Bullets and monsters are numbered densely, so all look-ups are by index.
class WeaponEffHelper {
 public:
  static constexpr int initEffBaseCount = 50;  // of each kind, at the start and whenever it runs out

  static void InitWeaponEffBaseCached();

  template <class T>
  static void CreateWeaponEffBase(WeaponEffType kind) {
    Pool& pool = Get().totalEffObjCached[kind];
    for (int i = 0; i < initEffBaseCount; ++i) pool.push_back(std::make_unique<T>());
  }

  template <class T>
  static T& GetFreeWeaponEffBase(WeaponEffType kind) {
    const Pool& pool = Get().totalEffObjCached[kind];
    for (const auto& effect : pool) {
      if (!effect->IsUsing) return static_cast<T&>(*effect);
    }
    CreateWeaponEffBase<T>(kind);
    return static_cast<T&>(*pool.back());
  }

  // A bullet's effects

  // For a new bullet, so that its first shot allocates nothing.
  static void MakeRoomFor(int bulletID);
  static void AddEff(BulletObj& bullet, WeaponEffType flags);
  static void AddRuntimeEff(int bulletID, WeaponEffBase& effect);
  static bool IsContainEff(int bulletID, WeaponEffType kind);
  // Runs all the effects of the bullet that hit, even if one of them takes it back.
  static void TryTriggerEff(const AttackDataRuntime& attackData);
  static void ClearRuntimeEff(int bulletID);

  // Null when the bullet carries none of that class.
  template <class T>
  static T* GetRuntimeEff(int bulletID) {
    for (WeaponEffBase* effect : LoadOf(bulletID).effects) {
      if (typeid(*effect) == typeid(T)) return static_cast<T*>(effect);
    }
    return nullptr;
  }

  // A monster's burns. It has at most one of each kind, so they never stack.

  // The latest of the kind, which may have ended; null without one. Good until the next burn is added.
  static MonsterBuffBase* GetMonsterBuffTimer(const MonsterBase& monster, MonsterHurtBuffType type);
  static bool IsBurning(const MonsterBase& monster, MonsterHurtBuffType type);
  // Ends the one that it replaces.
  static MonsterBuffBase& AddMonsterBuffTimer(MonsterBase& monster, MonsterHurtBuffType type, Timer timer);
  // Ends them all.
  static void ClearMonsterBuffTimer(const MonsterBase& monster);

 private:
  using Pool = std::vector<std::unique_ptr<WeaponEffBase>>;
  using Burns = std::array<std::optional<MonsterBuffBase>, 2>;  // by MonsterHurtBuffType

  struct Load {
    WeaponEffType flags = WeaponEffType::None;
    std::vector<WeaponEffBase*> effects;  // in the order in which they run
  };

  static WeaponEffHelper& Get() { return WorldLocal<WeaponEffHelper>(); }
  static Load& LoadOf(int bulletID);

  std::map<WeaponEffType, Pool> totalEffObjCached;
  std::vector<Load> runtimeEffObj;             // by bulletID
  std::vector<Burns> runtimeMonsterBuffTimer;  // by soleID
};
