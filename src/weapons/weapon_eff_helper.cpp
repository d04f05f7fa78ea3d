/*
 * Lends pooled on-hit effects to bullets and keeps the burns of monsters. AddEff borrows one
 * effect for each flag and files it under the bullet's number, TryTriggerEff runs that list when
 * the bullet hits, and ClearRuntimeEff recycles the effects and empties it. Burns are filed
 * separately by monster and kind, each with a timer that has to be cancelled before its entry
 * goes.
 */
#include "weapons/weapon_eff_helper.h"

#include "framework/pools/kx_list_pool.h"
#include "weapons/bullets/bullet_obj.h"
#include "weapons/effects/bullet_effects.h"
#include "weapons/effects/weapon_explosion_eff.h"
#include "weapons/effects/weapon_fire_eff.h"

namespace {

// Ties a flag to its effect class through plain function pointers, so that loops over the table
// can create and borrow effects without naming the class.
struct Kind {
  WeaponEffType flag;
  void (*create)(WeaponEffType);
  WeaponEffBase& (*getFree)(WeaponEffType);
};

template <class T>
constexpr Kind KindOf(WeaponEffType flag) {
  // The lambda is needed because GetFreeWeaponEffBase returns T&, and a pointer to such a function
  // does not convert to one that returns WeaponEffBase&.
  return {flag, WeaponEffHelper::CreateWeaponEffBase<T>, [](WeaponEffType kind) -> WeaponEffBase& {
            return WeaponEffHelper::GetFreeWeaponEffBase<T>(kind);
          }};
}

// In the order in which a bullet's effects run.
constexpr Kind kKinds[] = {
    KindOf<Weapon_KnockBackEff>(WeaponEffType::KnockBack),
    KindOf<Weapon_StrikeEff>(WeaponEffType::Strike),
    KindOf<Weapon_KickBackEff>(WeaponEffType::KickBack),
    KindOf<Weapon_DizzyEff>(WeaponEffType::Dizzy),
    KindOf<Weapon_SplitEff>(WeaponEffType::Split),
    KindOf<Weapon_FetchBloodEff>(WeaponEffType::FetchBlood),
    KindOf<Weapon_FireEff>(WeaponEffType::Fire),
    KindOf<Weapon_ExplosionEff>(WeaponEffType::Explosion),
};

// Index 7 in a table of 3 grows it to 8. Growing may move the entries, so a reference from an
// earlier call must not be kept across one with a higher index.
template <class T>
T& GrownTo(std::vector<T>& table, int index) {
  if (index >= std::ssize(table)) table.resize(index + 1);
  return table[index];
}

}  // namespace

void WeaponEffHelper::InitWeaponEffBaseCached() {
  for (const Kind& kind : kKinds) kind.create(kind.flag);
}

WeaponEffHelper::Load& WeaponEffHelper::LoadOf(int bulletID) {
  return GrownTo(Get().runtimeEffObj, bulletID);
}

// One AddEff files at most one effect of each kind, so this room suffices for it. Clearing the
// list later keeps the capacity for the next flight.
void WeaponEffHelper::MakeRoomFor(int bulletID) { LoadOf(bulletID).effects.reserve(std::size(kKinds)); }

void WeaponEffHelper::AddEff(BulletObj& bullet, WeaponEffType flags) {
  Load& load = LoadOf(bullet.bulletID);
  load.flags = load.flags | flags;
  for (const Kind& kind : kKinds) {
    if (!HasAll(flags, kind.flag)) continue;
    WeaponEffBase& effect = kind.getFree(kind.flag);
    effect.mBulletObj = &bullet;
    // Until this is set, GetFreeWeaponEffBase would hand the same effect to the next bullet that
    // asks.
    effect.IsUsing = true;
    AddRuntimeEff(bullet.bulletID, effect);
  }
}

void WeaponEffHelper::AddRuntimeEff(int bulletID, WeaponEffBase& effect) {
  LoadOf(bulletID).effects.push_back(&effect);
}

bool WeaponEffHelper::IsContainEff(int bulletID, WeaponEffType kind) {
  const WeaponEffType flags = LoadOf(bulletID).flags;
  // The first test makes a bullet without effects answer false whatever kind is asked for, None
  // included.
  return flags != WeaponEffType::None && HasAll(flags, kind);
}

void WeaponEffHelper::TryTriggerEff(const AttackDataRuntime& attackData) {
  if (!attackData.bullet_attacker) return;
  // A copy, because taking the bullet back empties its list.
  auto& effects = KXListPool<WeaponEffBase*>::Pop();
  effects = LoadOf(attackData.bullet_attacker->bulletID).effects;
  // An effect that was recycled by an earlier one in the list is still called. Its pointer stays
  // valid because the pools only grow.
  for (WeaponEffBase* effect : effects) effect->TriggerEff(attackData);
  KXListPool<WeaponEffBase*>::Push(effects);
}

void WeaponEffHelper::ClearRuntimeEff(int bulletID) {
  Load& load = LoadOf(bulletID);
  for (WeaponEffBase* effect : load.effects) effect->Recycle();
  load.effects.clear();
  load.flags = WeaponEffType::None;
}

MonsterBuffBase* WeaponEffHelper::GetMonsterBuffTimer(const MonsterBase& monster, MonsterHurtBuffType type) {
  std::vector<Burns>& burns = Get().runtimeMonsterBuffTimer;
  if (monster.soleID >= std::ssize(burns)) return nullptr;
  std::optional<MonsterBuffBase>& burn = burns[monster.soleID][static_cast<size_t>(type)];
  return burn ? &*burn : nullptr;
}

bool WeaponEffHelper::IsBurning(const MonsterBase& monster, MonsterHurtBuffType type) {
  const MonsterBuffBase* burn = GetMonsterBuffTimer(monster, type);
  // A burn stays on file after its timer has run out, so finding one is not enough.
  return burn && !burn->BuffTimer.IsDone();
}

MonsterBuffBase& WeaponEffHelper::AddMonsterBuffTimer(MonsterBase& monster, MonsterHurtBuffType type,
                                                      Timer timer) {
  auto& burn = GrownTo(Get().runtimeMonsterBuffTimer, monster.soleID)[static_cast<size_t>(type)];
  // Comes before emplace, which destroys the old burn and with it the timer handle kept here.
  if (burn) burn->BuffTimer.Cancel();
  return burn.emplace(monster, type, timer);
}

void WeaponEffHelper::ClearMonsterBuffTimer(const MonsterBase& monster) {
  std::vector<Burns>& burns = Get().runtimeMonsterBuffTimer;
  if (monster.soleID >= std::ssize(burns)) return;
  for (std::optional<MonsterBuffBase>& burn : burns[monster.soleID]) {
    if (burn) burn->BuffTimer.Cancel();
    burn.reset();
  }
}
