// Short cuts to a situation. Each throws a PlaytestError when it cannot be done; all but the last need a run.
#pragma once

#include <optional>

#include "data/enums.h"

// Levels count from 0.
void GiveWeapon(WeaponType kind, int level);
void GiveExperience(float amount);
// It cannot be dodged.
void HurtHero(float damage);
// The spawn schedule jumps along.
void SetCountDown(int seconds);
// In a grid that fills the view.
void SpawnMonsters(int id, int count, std::optional<float> life = {});
void SetGodMode(bool on);
