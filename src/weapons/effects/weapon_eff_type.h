#pragma once

// What a bullet does besides its damage. They combine as flags.
enum class WeaponEffType {
  None = 0,
  KnockBack = 1,
  Strike = 4,      // pierces
  FetchBlood = 8,  // heals the hero
  KickBack = 16,   // bounces
  Dizzy = 32,      // stuns
  Split = 64,
  Fire = 128,
  Explosion = 256,
};

constexpr WeaponEffType operator|(WeaponEffType a, WeaponEffType b) {
  return static_cast<WeaponEffType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasAll(WeaponEffType flags, WeaponEffType wanted) { return (flags | wanted) == flags; }
