// Every kind of weapon, one row a kind in the order of WeaponType. The level tables of WeaponUpGradeConfig,
// the template fields of WeaponController and the new weapons that cards offer are all made from these
// rows, so a kind is added here and nowhere else in that code. A row is one of:
//
//   WEAPON(kind, Row, templateField, card)
//     kind           the WeaponType member; it also names the kind's level table, a member
//                    `UpGradeConfig_<kind> <kind>` of WeaponUpGradeConfig, and its key in the content
//     Row            the type of that table's rows (Single_UpGradeConfig when only attackUp grows)
//     templateField  the field of WeaponController, and key of Weapons/Slots.yaml, that holds its template
//     card           its place among the new weapons of level-up cards and weapon boxes, from 1, which
//                    orders the draws; 0 for a kind that they never offer
//   NO_WEAPON(kind)  a kind with neither levels nor a template
//
// A user of the table defines both macros, expands WEAPON_KINDS(WEAPON, NO_WEAPON) and undefines them.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "data/enums.h"

// clang-format off
#define WEAPON_KINDS(WEAPON, NO_WEAPON)                                                     \
  WEAPON(Pistol,     Single_UpGradeConfig_Pistol,     gunWeaponTemplate,        1)          \
  WEAPON(ShotGun,    Single_UpGradeConfig_ShotGun,    shotGunWeaponTemplate,    8)          \
  WEAPON(SMG,        Single_UpGradeConfig_SMG,        smgWeaponTemplate,        0)          \
  WEAPON(MSR,        Single_UpGradeConfig_MSR,        msrWeaponTemplate,        0)          \
  WEAPON(Fire,       Single_UpGradeConfig_Fire,       fireWeaponTemplate,       0)          \
  NO_WEAPON(FireBackpack)                                                                   \
  WEAPON(Rocket,     Single_UpGradeConfig_Rocket,     rocketWeaponTemplate,     0)          \
  NO_WEAPON(m16)                                                                            \
  WEAPON(CrossBow,   Single_UpGradeConfig_CrossBow,   crossBowWeaponTemplate,   0)          \
  WEAPON(Gatling,    Single_UpGradeConfig_Gatling,    gatlingWeaponTemplate,    7)          \
  WEAPON(FireBottle, Single_UpGradeConfig_FireBottle, fireBottleWeaponTemplate, 0)          \
  WEAPON(Mine,       Single_UpGradeConfig_Mine,       minesWeaponTemplate,      0)          \
  WEAPON(Gear,       Single_UpGradeConfig_Gear,       gearWeaponTemplate,       3)          \
  WEAPON(Knift,      Single_UpGradeConfig_Knift,      kniftWeaponTemplate,      2)          \
  WEAPON(Shield,     Single_UpGradeConfig_Shield,     shieldWeaponTemplate,     4)          \
  WEAPON(Thunder,    Single_UpGradeConfig_Thunder,    thunderdWeaponTemplate,   5)          \
  WEAPON(Boomerang,  Single_UpGradeConfig_Boomerang,  boomerangWeaponTemplate,  6)          \
  WEAPON(Brick,      Single_UpGradeConfig_Brick,      brickWeaponTemplate,      9)          \
  WEAPON(Drill,      Single_UpGradeConfig_Brick,      drillWeaponTemplate,      10)  /* drills grow as bricks do */
// clang-format on

// What the rest of the code asks of a kind without naming its types.
struct WeaponKind {
  WeaponType type;
  bool hasLevels;  // and a template field
  int cardPlace;
};

#define WEAPON_KIND_ROW(kind, Row, templateField, card) WeaponKind{WeaponType::kind, true, card},
#define NO_WEAPON_KIND_ROW(kind) WeaponKind{WeaponType::kind, false, 0},
inline constexpr WeaponKind kWeaponKinds[] = {WEAPON_KINDS(WEAPON_KIND_ROW, NO_WEAPON_KIND_ROW)};
#undef WEAPON_KIND_ROW
#undef NO_WEAPON_KIND_ROW

namespace weapon_kinds {

constexpr bool FollowWeaponType() {
  const auto members = std::ranges::count(MemberList(WeaponType{}), ',') + 1;
  if (std::ssize(kWeaponKinds) != members) return false;
  for (int i = 0; i < members; ++i) {
    if (static_cast<int>(kWeaponKinds[i].type) != i) return false;
  }
  return true;
}

// Each place from 1 to the number of offered kinds is held by one kind that can be carried.
constexpr bool CardPlacesRunFromOne() {
  const auto offered =
      std::ranges::count_if(kWeaponKinds, [](const WeaponKind& kind) { return kind.cardPlace > 0; });
  for (int place = 1; place <= offered; ++place) {
    if (std::ranges::count(kWeaponKinds, place, &WeaponKind::cardPlace) != 1) return false;
  }
  return std::ranges::none_of(kWeaponKinds, [](const WeaponKind& kind) {
    return kind.cardPlace < 0 || (kind.cardPlace > 0 && !kind.hasLevels);
  });
}

}  // namespace weapon_kinds

static_assert(weapon_kinds::FollowWeaponType(),
              "WEAPON_KINDS needs one row for each WeaponType, in its order");
static_assert(weapon_kinds::CardPlacesRunFromOne(), "the card places of WEAPON_KINDS must run 1, 2, 3...");

// False for a kind without a level table, and for a value that is no member.
constexpr bool HasLevels(WeaponType type) {
  const auto index = static_cast<size_t>(type);
  return index < std::size(kWeaponKinds) && kWeaponKinds[index].hasLevels;
}

// The kinds that level-up cards and weapon boxes offer as new weapons, in the order of their places.
std::vector<WeaponType> OfferedWeapons();
