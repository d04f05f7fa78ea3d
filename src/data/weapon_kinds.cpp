/*
 * Picks the kinds with a card place and sorts pointers to their rows, since the table itself keeps
 * WeaponType order.
 */
#include "data/weapon_kinds.h"

std::vector<WeaponType> OfferedWeapons() {
  std::vector<const WeaponKind*> offered;
  for (const WeaponKind& kind : kWeaponKinds) {
    if (kind.cardPlace > 0) offered.push_back(&kind);
  }
  std::ranges::sort(offered, {}, &WeaponKind::cardPlace);
  std::vector<WeaponType> types;
  for (const WeaponKind* kind : offered) types.push_back(kind->type);
  return types;
}
