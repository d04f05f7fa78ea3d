#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "weapons/effects/weapon_eff_type.h"
#include "weapons/reach_list.h"

class BulletObj;
class CircleCollider;
class MonsterBase;
class SpriteView;
class WeaponUpGradeConfig;
struct SingleWeaponConfig;

// Marks a place around the hero where a weapon can hang. An aiming weapon turns it.
class WeaponHand : public Component {};

// What all the hero's weapons share: the stats of their kind and level, aiming at the nearest monster in
// range, and the direct hit. Damage is fixed when a weapon is made and when its level changes.
class WeaponBase : public Component {
 public:
  static constexpr int MaxWeaponLevel = 5;

  void Describe(Fields& fields) override;

  void Internal_Init(WeaponType type);
  virtual void InitHand(WeaponHand& hand, Node* _faceTarget);
  virtual void UpGrade(int targetLv);
  virtual void ForceSetLv(int targetLv) { currentLv = targetLv; }
  void SetWeaponEnable(bool enable) { isWeaponEnable = enable; }

  // Spares a missing or dead monster.
  void DoAttack(MonsterBase* monster);
  // The recoil of a shot in that direction of the world.
  void ShootAnim(Vec2 direction);
  void SetWeaponHot(bool hot);
  // Knock-back and piercing, for the kinds that have them.
  WeaponEffType TryGetCommonEff() const;
  void SetCommonEffValue(BulletObj* bullet, WeaponEffType flags, int strikeCount, float knockBackDis) const;
  void UpdateSecondData();

  int WeaponLevel() const { return currentLv; }
  WeaponType CurWeaponType() const { return currentWeaponType; }

  Ref<Node> gunPoint;  // the muzzle
  Ref<SpriteView> weaponImg;
  Ref<MonsterBase> targetMonster;
  bool isWeaponActive = false;  // once it has had a target
  bool isWeaponEnable = true;   // while a wave lasts
  bool isHot = false;
  float currentAttack = 0;  // of one hit, before the critical roll

  // The kind's row; see SingleWeaponConfig.
  float attribute_AttackValue = 0;
  float attribute_CriticalChance = 0;
  float attribute_CriticalDamage = 0;
  float attribute_ShootSpeed = 1;
  float attribute_KnockBackDis = 0;
  float attribute_AttackRange = 5;
  int attribute_StrikeCount = 0;
  float attribute_PercingValue = 0;
  float attribute_ContinueTimeValue = 0;
  float attribute_IdleTimeValue = 0;

 protected:
  static const WeaponUpGradeConfig& LevelTables();

  virtual void _Internal_Init(WeaponType type);
  // Takes over the kind's own values of that level: of 0 at the start, and of each new one.
  virtual void ReadLevel(int /*level*/) {}
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

  // Points the hand the way that the hero looks.
  void FaceWithHero();

  bool isWeaponAutoAim = true;
  int currentLv = 0;
  WeaponType currentWeaponType = WeaponType::Pistol;
  const SingleWeaponConfig* baseWeaponConfig = nullptr;
  Ref<WeaponHand> mWeaponHand;
  Ref<Node> faceTarget;  // the hero's figure, which looks left at a positive scale

  // Seconds of an active phase and of the pause after it.
  float continueTime = 0;
  float idleTime = 0;
  Wait continueSecond = Seconds(1);
  Wait idleSecond = Seconds(1);

 private:
  void SetLevel(int level);
  Routine CheckTarget();
  MonsterBase* NearestInRange();
  void AimAt(const MonsterBase& monster);

  Ref<CircleCollider> weaponRangeCheck;
  ReachList runtimeTargetMonsterList;
  RoutineId checkTargetRoutine;
  Tween hotTween;
};
