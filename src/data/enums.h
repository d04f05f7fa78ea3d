// The kinds of things that the tables, the profile and the battle all speak of. The profile stores maps,
// weapons and stats by number, so members are only ever appended.
#pragma once

#include "engine/core/enum_names.h"

// The maps, in the order in which they are unlocked.
NAMED_ENUM(WaveType, GrassLand, Desert, Downtown, Jungle, Egypt);

// FireBackpack, m16 and Mine cannot be carried.
NAMED_ENUM(WeaponType, Pistol, ShotGun, SMG, MSR, Fire, FireBackpack, Rocket, m16, CrossBow, Gatling,
           FireBottle, Mine, Gear, Knift, Shield, Thunder, Boomerang, Brick, Drill);

NAMED_ENUM(BulletType, Normal, Fire, Rocket, Pistol, SMG, ShotGun, MSR, CrossBow, Gatling, Knift);

NAMED_ENUM(ThrowType, Bottle, Mines, LandFire, Boomerang, Brick, Drill, Gear, Knift);

// The player's stats that level-up cards raise.
NAMED_ENUM(PlayerGrowType, Hp, PickupRange, MoveSpeed, Dodge, HpRegen);
