/*
 * Drives weapon tests: weapons reach the hero through the backpack, targets are monsters with a
 * huge life total, and damage is read as the life they have lost. The constructor starts a run and
 * then clears the field, so a test begins with nothing but the hero and adds to it with Give and
 * Dummy. Monsters are cleared by switching their nodes off, letting a step pass and then forcing a
 * recycle.
 */
#include "weapons/weapon_test.h"

#include "battle/boxes/break_able_item_controller.h"
#include "battle/run/battle_controller.h"
#include "battle/spawning/monster_factory.h"
#include "battle/spawning/monster_spawn.h"
#include "data/backpack_controller.h"

namespace {

constexpr int kChaserId = 1;

template <class T>
std::vector<T*> InUse(const ProjectilePool<T>& pool) {
  // The pointers lead into the pool's own copies, so the list is a snapshot: a copy may become
  // free again in a later step.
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
  // Takes the last weapon in the slots, so this holds as long as a gun that is picked up goes to
  // the end of the list.
  WeaponBase& weapon = *Slots().totalWeapons.back();
  weapon.attribute_CriticalChance = -1;
  return weapon;
}

void WeaponTest::ClearField() {
  BackPackController::Instance()->ResetBackPack();
  ClearMonsters();
}

void WeaponTest::ContinueQuietRun() {
  ContinueRun();
  MonsterSpawn::Instance()->monsterFactory->TurnOff();
  MonsterSpawn::Instance()->TurnOffSpawn();
  BreakAbleItemController::Instance()->secondPercent = 0;
  Hero().dodge = 101;
  ClearMonsters();
}

void WeaponTest::ClearMonsters() {
  const MonsterRegistry& registry = MonsterSpawn::Instance()->AllMonsterDict;
  // The loop walks a copy, so a registry that changes while nodes are switched off cannot spoil
  // its iterators.
  for (MonsterBase* monster : std::vector(registry.begin(), registry.end())) monster->node().SetActive(false);
  Step();
  BattleController::Instance()->ForceRecycle();
}

MonsterBase& WeaponTest::Dummy(Vec2 offset) {
  MonsterBase& dummy = Spawn(kChaserId, Hero().eBodyCenterPostion + offset);
  // DamageTo subtracts from this same constant, so a dummy left with 99940 has taken 60.
  dummy.blood = kDummyLife;
  return dummy;
}

float WeaponTest::DamageToACrowd(float seconds) {
  std::vector<MonsterBase*> crowd;
  // Three rings of twelve, one monster every 30 degrees, make a crowd of 36.
  for (const float radius : {6.0f, 10.0f, 14.0f}) {
    for (int degrees = 0; degrees < 360; degrees += 30) {
      MonsterBase& monster = Dummy(DirectionAt(static_cast<float>(degrees)) * radius);
      monster.RemoveLimit();
      crowd.push_back(&monster);
    }
  }
  RunFor(seconds);

  float damage = 0;
  for (MonsterBase* monster : crowd) {
    // Read before the monster is switched off and recycled, while its blood still tells of this
    // fight.
    damage += DamageTo(*monster);
    monster->node().SetActive(false);
  }
  BattleController::Instance()->ForceRecycle();
  return damage;
}

void WeaponTest::EndWave() { BattleController::Instance()->OnWaveEnd(); }

void WeaponTest::StartWave() { BattleController::Instance()->OnWaveStart(); }

WeaponController& WeaponTest::Slots() { return *Hero().node().GetBelow<WeaponController>(); }

std::vector<WeaponType> WeaponTest::AllWeapons() {
  std::vector<WeaponType> kinds = EnumMembers<WeaponType>();
  // Kinds without a template are dropped; the rest keep their order.
  std::erase_if(kinds, [](WeaponType type) { return !Slots().TemplateOf(type); });
  return kinds;
}

std::vector<BulletObj*> WeaponTest::Flying(BulletType type) {
  return InUse(BulletController::Instance()->allBulletDictNew.at(type));
}

std::vector<ThrowBaseObj*> WeaponTest::Flying(ThrowType type) {
  return InUse(ThrowController::Instance()->allThrowDict.at(type));
}
