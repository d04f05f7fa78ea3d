/*
 * Brings about a situation through the game's own controllers, so that their usual effects follow.
 * Those that need a run check for it first and then check their arguments, before they change
 * anything, so a refused cheat leaves the game as it was.
 */
#include "playtest/session/cheats.h"

#include "battle/battle_windows.h"
#include "battle/player/player_cam_controller.h"
#include "battle/player/player_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "battle/run/level_controller.h"
#include "battle/run/wave_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/backpack_controller.h"
#include "data/config/config_controller.h"
#include "data/config/player_config.h"
#include "data/config/weapon_config.h"
#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "framework/helpers/game_util.h"
#include "monsters/monster_base.h"
#include "playtest/session/lookups.h"
#include "playtest/session/playtest_error.h"
#include "screens/run/panel_game.h"

namespace {

void RequireRun() {
  if (!WaveController::Instance()->IsInRun()) throw PlaytestError("no run is under way");
}

}  // namespace

void GiveWeapon(WeaponType kind, int level) {
  RequireRun();
  const ConfigController& tables = *ConfigController::Instance();
  if (!tables.WeaponResConfig->weaponResDict.Find(kind)) throw PlaytestError("that weapon cannot be carried");
  if (const int highest = tables.playerDataConfig->Maxlevel; level < 0 || level > highest) {
    throw PlaytestError(fmt::format("levels go from 0 to {}", highest));
  }

  BackPackController& backpack = *BackPackController::Instance();
  // Only a weapon that is not carried yet needs a free place, so a full backpack still lets a
  // carried one change its level.
  if (!backpack.TryGetPlayerWeaponData(kind)) {
    if (backpack.IsWeaponFull()) throw PlaytestError("the backpack is full");
    backpack.PickUpGun(kind);
  }
  backpack.UpGradeWeapon(kind, level);
  backpack.BackPackSave();
}

void GiveExperience(float amount) {
  RequireRun();
  LevelController::Instance()->AddExperience(amount);
}

void HurtHero(float damage) {
  RequireRun();
  // With no dodge for this one hit, OnHurt cannot evade it by that chance. The old value is put
  // back right after.
  const float dodge = std::exchange(Hero().dodge, 0);
  Hero().OnHurt(damage);
  Hero().dodge = dodge;
}

void SetCountDown(int seconds) {
  RequireRun();
  WaveController& wave = *WaveController::Instance();
  // The wave, the saved data, the display and the spawn schedule each get the new time, since any
  // one left out would go on with the old.
  wave.countDown = seconds;
  GameSaveController::Instance()->GData().WaveSecond = seconds;
  Hud().SetTimeText(GameUtil::sec_to_hms(seconds), seconds);
  MonsterSpawn::Instance()->ResetSpawnPoint(wave.waveType, seconds);
}

void SpawnMonsters(int id, int count, std::optional<float> life) {
  RequireRun();
  auto& pools = ObjectPoolController::Instance()->monsterPool;
  // Tested before the count, so an unknown id throws even when none are asked for.
  if (!pools.contains(id)) throw PlaytestError(fmt::format("there is no monster {}", id));
  // No monsters would mean no columns, and the row count divides by them.
  if (count == 0) return;

  const Camera& camera = *PlayerCamController::Instance()->mGameCamera;
  // An even number of columns leaves the middle, where the hero stands, free.
  const int columns = 2 * static_cast<int>(std::ceil(std::sqrt(count * camera.Aspect()) / 2));
  // Rounded up, so the last row may be partly empty. Ten monsters at an aspect of 0.5625 give 2 *
  // ceil(2.37 / 2) = 4 columns and (10 + 3) / 4 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    // Column and row, filled row by row. The half added below aims at the middle of the cell: in a
    // grid of 4 by 3, number 5 is cell (1, 1) and lands at (0.375, 0.5) of the view.
    const Vec2 cell(i % columns, i / columns);
    MonsterBase& monster = pools.at(id).GetObj();
    MonsterSpawn::Instance()->Register(monster, camera.ViewportToWorld((cell + 0.5f) / Vec2(columns, rows)));
    // Set after Register, so that this value has the last word.
    if (life) monster.blood = *life;
  }
}

void SetGodMode(bool on) { Hero().isInvulnerable = on; }
