#pragma once

#include "data/enums.h"

// The hero's weapon slots, as the backpack and the battle see them.
class IWeaponBehav {
 public:
  virtual ~IWeaponBehav() = default;

  virtual void PickUpGun(WeaponType _weaponType, int _targetLv) = 0;
  virtual void UpGradeWeapon(WeaponType _weaponType, int _targetLv) = 0;
  virtual int GetWeaponLv(WeaponType weaponType) const = 0;
  virtual bool IsContainWeapon(WeaponType _weaponType) const = 0;
  virtual void SetWeaponEnable(bool enable) = 0;
  virtual void ClearWeapon() = 0;
};
