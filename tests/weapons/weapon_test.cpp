#include "weapons/weapon_test.h"

#include "battle/run/battle_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/backpack_controller.h"

namespace {

constexpr int kChaserId = 1;

template <class T>
std::vector<T*> InUse(const ProjectilePool<T>& pool) {
  std::vector<T*> inUse;
  pool.ForEach([&](T& copy) {
    if (!copy.IsFree()) inUse.push_back(&copy);
  });
  return inUse;
}

}  // namespace

WeaponTest::WeaponTest() {
  StartQuietRun();
  Hero().dodge = 101;
  ClearField();
}

WeaponBase& WeaponTest::Give(WeaponType type, int level) {
  BackPackController::Instance()->PickUpGun(type);
  if (level > 0) BackPackController::Instance()->UpGradeWeapon(type, level);
  WeaponBase& weapon = *Slots().totalWeapons.back();
  weapon.attribute_CriticalChance = -1;
  return weapon;
}

void WeaponTest::ClearField() {
  BackPackController::Instance()->ResetBackPack();
  const MonsterRegistry& registry = MonsterSpawn::Instance()->AllMonsterDict;
  for (MonsterBase* monster : std::vector(registry.begin(), registry.end())) monster->node().SetActive(false);
  Step();
  BattleController::Instance()->ForceRecycle();
}

MonsterBase& WeaponTest::Dummy(Vec2 offset) {
  MonsterBase& dummy = Spawn(kChaserId, Hero().eBodyCenterPostion + offset);
  dummy.blood = kDummyLife;
  return dummy;
}

void WeaponTest::EndWave() { BattleController::Instance()->OnWaveEnd(); }

void WeaponTest::StartWave() { BattleController::Instance()->OnWaveStart(); }

WeaponController& WeaponTest::Slots() { return *Hero().node().GetBelow<WeaponController>(); }

std::vector<BulletObj*> WeaponTest::Flying(BulletType type) {
  return InUse(BulletController::Instance()->allBulletDictNew.at(type));
}

std::vector<ThrowBaseObj*> WeaponTest::Flying(ThrowType type) {
  return InUse(ThrowController::Instance()->allThrowDict.at(type));
}
