/*
 * Builds each weapon as a clone of its kind's template, then hangs the whole set anew on the hands
 * laid out for the new count. Upgrades, enabling and clearing all walk totalWeapons, whose order
 * decides which hand a weapon gets. The WEAPON_KINDS list is expanded once to describe the
 * template fields and once to look them up by kind.
 */
#include "weapons/weapon_controller.h"

#include "battle/player/player_controller.h"
#include "battle/run/battle_controller.h"
#include "data/config/config_controller.h"
#include "data/config/weapon_upgrade_config.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "weapons/vice_weapon.h"
#include "weapons/weapon_base.h"

REGISTER_COMPONENT(WeaponController);

void WeaponController::Describe(Fields& fields) {
  fields("oneGunHandPos", oneGunHandPos);
  fields("twoGunHandPos", twoGunHandPos);
  fields("thirdGunHandPos", thirdGunHandPos);
  fields("fourGunHandPos", fourGunHandPos);
  fields("fiveGunHandPos", fiveGunHandPos);
  fields("sixGunHandPos", sixGunHandPos);
  fields("faceTarget", faceTarget);
#define DESCRIBE_TEMPLATE(kind, Row, templateField, card) fields(#templateField, templateField);
#define NO_TEMPLATE(kind)
  WEAPON_KINDS(DESCRIBE_TEMPLATE, NO_TEMPLATE)
#undef DESCRIBE_TEMPLATE
#undef NO_TEMPLATE
}

void WeaponController::Created() { BattleController::Instance()->RegisterWeaponBehav(this); }

void WeaponController::PickUpGun(WeaponType _weaponType, int _targetLv) {
  // Keeps the count within the layouts that LayoutFor can index; a pick-up beyond it only logs.
  if (totalWeapons.size() >= kSlotCount) return Log::Error("已经超过枪械数量上限");
  const WeaponBase* weaponTemplate = TemplateOf(_weaponType);
  if (!weaponTemplate) {
    const std::string_view name = EnumName(_weaponType);
    return Log::Error("{0}:还未实现该枪械",
                      name.empty() ? std::to_string(static_cast<int>(_weaponType)) : std::string(name));
  }

  SpawnGun(*weaponTemplate, _weaponType);
  // The upgrade goes by kind, so it reaches weapons already held as well: picking up a second
  // pistol at level 3 calls UpGrade(3) on both.
  if (_targetLv > 0) UpGradeWeapon(_weaponType, _targetLv);
}

void WeaponController::SpawnGun(const WeaponBase& weaponTemplate, WeaponType type) {
  WeaponBase& added = Clone(weaponTemplate, &node());
  added.Internal_Init(type);
  totalWeapons.push_back(&added);

  // All weapons move, not just the new one, because each count has its own layout: the third
  // pick-up takes the first two from twoGunHandPos to thirdGunHandPos.
  const Layout& hands = LayoutFor(totalWeapons.size());
  for (size_t i = 0; i < totalWeapons.size(); ++i) {
    // A layout must list at least as many hands as its count of weapons, since at() throws past
    // the end.
    WeaponHand& hand = *hands.at(i);
    Node& weapon = totalWeapons[i]->node();
    weapon.SetParent(&hand.node(), Node::Keep::Local);
    weapon.SetLocalPosition(Vec2(0));
    weapon.SetLocalScale(1);
    totalWeapons[i]->InitHand(hand, faceTarget.Get());
  }
}

void WeaponController::UpGradeWeapon(WeaponType _weaponType, int _targetLv) {
  if (!ConfigController::Instance()->WeaponUpGradeConfig->FindRow(_weaponType, _targetLv)) return;
  for (const Ref<WeaponBase>& weapon : totalWeapons) {
    if (weapon->CurWeaponType() == _weaponType) weapon->UpGrade(_targetLv);
  }
}

void WeaponController::SetWeaponEnable(bool enable) {
  for (const Ref<WeaponBase>& weapon : totalWeapons) weapon->SetWeaponEnable(enable);
}

void WeaponController::ClearWeapon() {
  for (const Ref<WeaponBase>& weapon : totalWeapons) weapon->node().Destroy();
  totalWeapons.clear();
  if (const auto& player = PlayerController::APlayerController()) player->viceWeapon->ClearViceWeapon();
}

// Takes a count from 1 to kSlotCount, so the weapon is added to the list before this is asked: 1
// gives oneGunHandPos, 6 gives sixGunHandPos.
const WeaponController::Layout& WeaponController::LayoutFor(size_t weaponCount) const {
  const Layout* layouts[kSlotCount] = {&oneGunHandPos,  &twoGunHandPos,  &thirdGunHandPos,
                                       &fourGunHandPos, &fiveGunHandPos, &sixGunHandPos};
  return *layouts[weaponCount - 1];
}

const WeaponBase* WeaponController::TemplateOf(WeaponType type) const {
#define TEMPLATE_FIELD(kind, Row, templateField, card) &WeaponController::templateField,
#define NO_TEMPLATE_FIELD(kind) nullptr,
  // One a kind, in the order of WeaponType.
  static constexpr Ref<WeaponBase> WeaponController::*kFields[] = {
      WEAPON_KINDS(TEMPLATE_FIELD, NO_TEMPLATE_FIELD)};
#undef TEMPLATE_FIELD
#undef NO_TEMPLATE_FIELD
  const auto index = static_cast<size_t>(type);
  // A negative value becomes a huge index, so this one bound covers both ends of the enum.
  if (index >= std::size(kFields) || !kFields[index]) return nullptr;
  return (this->*kFields[index]).Get();
}
