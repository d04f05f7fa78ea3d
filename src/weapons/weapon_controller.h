#pragma once

#include <vector>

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

  std::vector<Ref<WeaponBase>> totalWeapons;  // in order of pick-up

 protected:
  void Created() override;

 private:
  using Layout = std::vector<Ref<WeaponHand>>;

  const WeaponBase* TemplateOf(WeaponType type) const;
  const Layout& LayoutFor(size_t weaponCount) const;
  void SpawnGun(const WeaponBase& weaponTemplate, WeaponType type);

  Layout oneGunHandPos;
  Layout twoGunHandPos;
  Layout thirdGunHandPos;
  Layout fourGunHandPos;
  Layout fiveGunHandPos;
  Layout sixGunHandPos;
  Ref<Node> faceTarget;

  Ref<WeaponBase> gunWeaponTemplate;
  Ref<WeaponBase> shotGunWeaponTemplate;
  Ref<WeaponBase> gatlingWeaponTemplate;
  Ref<WeaponBase> smgWeaponTemplate;
  Ref<WeaponBase> fireWeaponTemplate;
  Ref<WeaponBase> rocketWeaponTemplate;
  Ref<WeaponBase> msrWeaponTemplate;
  Ref<WeaponBase> crossBowWeaponTemplate;
  Ref<WeaponBase> fireBottleWeaponTemplate;
  Ref<WeaponBase> minesWeaponTemplate;
  Ref<WeaponBase> gearWeaponTemplate;
  Ref<WeaponBase> kniftWeaponTemplate;
  Ref<WeaponBase> shieldWeaponTemplate;
  Ref<WeaponBase> thunderdWeaponTemplate;
  Ref<WeaponBase> boomerangWeaponTemplate;
  Ref<WeaponBase> brickWeaponTemplate;
  Ref<WeaponBase> drillWeaponTemplate;
};
