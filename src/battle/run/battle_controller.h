#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/enums.h"
#include "framework/core/scene_singleton.h"

class BattleAdRuntime;
class IWeaponBehav;
class MonsterBase;
struct SkillGainData;

// The battle's service point. It switches the weapons on and off with the run, answers their questions
// about monsters, and looks up their stats by level.
class BattleController : public SceneSingleton<BattleController> {
 public:
  BattleController();
  ~BattleController() override;

  void RegisterWeaponBehav(IWeaponBehav* weaponBehav);

  void OnLoadMap(WaveType type);
  void OnAllObjectRecycle() { ForceRecycle(); }
  void OnWaveStart();
  void OnWaveEnd();
  void OnLevelStart();
  void OnLevelEnd() {}
  // Returns every thrown object, bullet and effect to its pool.
  void ForceRecycle();

  // Living monsters, in the registry's order. `excludeObj` may be null.

  MonsterBase* GetAnyAliveMonster(const MonsterBase* excludeObj) const;
  // Of two equally near ones, the later.
  MonsterBase* GetMinimumDisMonster(Vec2 centerPos, float searchRange, const MonsterBase* excludeObj) const;
  // Refills `resultList` and returns it.
  std::vector<MonsterBase*>* GetMonsterByDistance(Vec2 centerPos, float searchRange,
                                                  const MonsterBase* excludeObj,
                                                  std::vector<MonsterBase*>* resultList) const;

  // Weapon stats at the level `forceLv`, or at the backpack's level when that is negative.

  float GetCurrentAttack(WeaponType type, int forceLv) const;
  int GetPistolKickBackCount(int forceLv) const;
  int GetCrossBowKickBackCount(int forceLv) const;
  int GetShotGunBulletCount(int forceLv) const;
  float GetShotGunAttackAngle(int forceLv) const;
  float GetSMGShootSpeed(int forceLv) const;
  float GetRocketExplosionRange(int forceLv) const;
  void GetMSRBulletRangeAndStrikeCount(int& strikeCount, float& bulletBody, int forceLv) const;
  void GetFireSecondAndBulletBody(int& fireSecond, float& bulletBody, float& fireDamage, int forceLv) const;

  // The player's attack bonus; 0 without a player.
  float GetManAttackValue() const;
  // False, and null, for a skill that has not been trained.
  bool TryGetSkillGainData(int skillID, const SkillGainData*& data) const;
  // True with that chance, from 0 to 1.
  bool GetChange(float percent) const;

  void PlayGameBGM();
  void StopBGM();
  void PlayHurtSound();
  void SetMoveEnable(bool canMove);

  Ref<IWeaponBehav> WeaponBehaviour;
  std::unique_ptr<::BattleAdRuntime> BattleAdRuntime;

 protected:
  void OnInit() override;
};
