// Each weapon that the cards offer, alone at one level against one crowd of sturdy chasers that close in on a
// hero who stands still, and the damage it deals a second.
#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "playtest/script/json.h"

struct WeaponDamage {
  WeaponType kind = WeaponType::Pistol;
  double perSecond = 0;
};

std::vector<WeaponDamage> MeasureWeapons(int level, const std::string& assetFolder);

Json ToJson(const std::vector<WeaponDamage>& damages);
std::vector<WeaponDamage> WeaponDamagesFrom(const Json& json);
