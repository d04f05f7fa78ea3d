#pragma once

#include <vector>

#include "battle/game_test.h"
#include "battle/player/player_controller.h"
#include "data/config/config_controller.h"
#include "data/config/weapon_upgrade_config.h"
#include "monsters/monster_base.h"
#include "weapons/bullets/bullet_controller.h"
#include "weapons/thrown/throw_controller.h"
#include "weapons/weapon_base.h"
#include "weapons/weapon_controller.h"

// A run on an empty map, with an empty-handed hero who cannot be hurt.
class WeaponTest : public GameTest {
 protected:
  static constexpr float kDummyLife = 100000;

  WeaponTest();

  // Through the backpack, as a card or a saved run does. Its hits are never critical.
  WeaponBase& Give(WeaponType type, int level = 0);
  // No weapons, no monsters, nothing in flight.
  void ClearField();
  // The saved run, with its weapons but nothing else on the field, and nothing coming.
  void ContinueQuietRun();
  // A monster that neither walks nor dies, that far from the middle of the hero.
  MonsterBase& Dummy(Vec2 offset);
  // What rings of monsters that close in on the hero, and never die, take in that time. They leave after.
  float DamageToACrowd(float seconds);
  // As a defeat and a revive do.
  void EndWave();
  void StartWave();

  // And whatever is in flight.
  void ClearMonsters();

  static float DamageTo(const MonsterBase& dummy) { return kDummyLife - dummy.blood; }
  static int HitsOn(const MonsterBase& dummy, float each) { return std::lround(DamageTo(dummy) / each); }
  static WeaponController& Slots();
  // Every kind that the slots can make, in the order of WeaponType.
  static std::vector<WeaponType> AllWeapons();
  static WeaponUpGradeConfig& Levels() { return *ConfigController::Instance()->WeaponUpGradeConfig; }
  static std::vector<BulletObj*> Flying(BulletType type);
  static std::vector<ThrowBaseObj*> Flying(ThrowType type);
};
