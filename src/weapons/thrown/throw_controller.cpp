/*
 * Builds one pool for each kind of thrown object and lends objects out of them. OnInit fills the
 * pools from the config, and Throw takes a free object and launches it for a weapon. Objects come
 * back through their own Recycle, or together through ForceRecycle.
 */
#include "weapons/thrown/throw_controller.h"

#include "battle/run/battle_controller.h"
#include "data/config/config_controller.h"
#include "data/config/projectile_config.h"
#include "engine/core/log.h"

REGISTER_COMPONENT(ThrowController);

void ThrowData_Runtime::Init(ThrowType type, int level, Vec2 from, Vec2 direction, float attack,
                             float critDamage, float critChance) {
  throwType = type;
  weaponLevel = level;
  origin = from;
  shootDir = direction;
  // Hero attack 10 and `attack` 5 give 15.
  attackValue = BattleController::Instance()->GetManAttackValue() + attack;
  criticalDamage = critDamage;
  criticalChance = critChance;
  isUsing = true;
}

void ThrowController::OnInit() {
  mThrowConfig = ConfigController::Instance()->GetThrowConfig();
  for (const SingleThrowData& row : mThrowConfig->allThrowResList) {
    // try_emplace keeps an existing pool, so rows of the same kind share one. An empty source is
    // logged and skipped; the rest still load.
    auto& pool = allThrowDict.try_emplace(row.throwType, node()).first->second;
    for (const Ref<ThrowBaseObj>& source : row.throwObjList) {
      if (source) {
        pool.AddList(*source, row.initCount + 1);
      } else {
        Log::Error("抛射物配置表错误,{0}:类型有空", EnumName(row.throwType));
      }
    }
  }
}

ThrowBaseObj* ThrowController::Throw(WeaponBase& attackWeaponBase, ThrowType mThrowType, Vec2 throwDir,
                                     Vec2 throwPos) {
  const SingleThrowData* row = mThrowConfig->GetThrowData(mThrowType);
  if (!row) return nullptr;
  // at() relies on OnInit having made a pool for this row's kind.
  ThrowBaseObj* thrown = allThrowDict.at(mThrowType).TakeFree(row->throwObj.Get(), row->createCount + 1);
  if (thrown) thrown->Throw(attackWeaponBase, throwDir, throwPos);
  return thrown;
}

void ThrowController::ForceRecycle() {
  for (ThrowData_Runtime& data : all_ThrowRuntimeDatas) data.Recycle();
  // Weapons keep their lists of borrowed objects, so they must ask IsOutFor before relying on
  // them.
  for (const auto& [type, pool] : allThrowDict) pool.ForEach([](ThrowBaseObj& thrown) { thrown.Recycle(); });
}

int ThrowController::CountInPlay() const {
  int count = 0;
  for (const auto& [type, pool] : allThrowDict) {
    pool.ForEach([&](const ThrowBaseObj& thrown) { count += !thrown.IsFree(); });
  }
  return count;
}
