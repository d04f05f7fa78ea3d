#pragma once

#include <vector>

#include "data/weapon_kinds.h"
#include "engine/scene/component.h"
#include "weapons/weapon_behav.h"

class WeaponBase;
class WeaponHand;

// The hero's weapon slots. It makes up to six weapons from their templates and hangs them on a ring of
// hands, whose layout depends on how many there are.
class WeaponController : public Component, public IWeaponBehav {
 public:
  static constexpr size_t kSlotCount = 6;

  void Describe(Fields& fields) override;

  void PickUpGun(WeaponType _weaponType, int _targetLv) override;
  // Reaches every weapon of the kind. A level that its table lacks is ignored.
  void UpGradeWeapon(WeaponType _weaponType, int _targetLv) override;
  // The backpack keeps the books: these two answer the same for any kind.
  int GetWeaponLv(WeaponType) const override { return 1; }
  bool IsContainWeapon(WeaponType) const override { return false; }
  void SetWeaponEnable(bool enable) override;
  void ClearWeapon() override;

  // Null for a kind that has no weapon, or whose template the slots lack.
  const WeaponBase* TemplateOf(WeaponType type) const;

  std::vector<Ref<WeaponBase>> totalWeapons;  // in order of pick-up

 protected:
  void Created() override;

 private:
  using Layout = std::vector<Ref<WeaponHand>>;

  const Layout& LayoutFor(size_t weaponCount) const;
  void SpawnGun(const WeaponBase& weaponTemplate, WeaponType type);

  Layout oneGunHandPos;
  Layout twoGunHandPos;
  Layout thirdGunHandPos;
  Layout fourGunHandPos;
  Layout fiveGunHandPos;
  Layout sixGunHandPos;
  Ref<Node> faceTarget;

  // gunWeaponTemplate, shotGunWeaponTemplate and so on: the template of each kind with levels.
#define TEMPLATE_FIELD(kind, Row, templateField, card) Ref<WeaponBase> templateField;
#define NO_TEMPLATE_FIELD(kind)
  WEAPON_KINDS(TEMPLATE_FIELD, NO_TEMPLATE_FIELD)
#undef TEMPLATE_FIELD
#undef NO_TEMPLATE_FIELD
};
