/*
 * Gives the rest of the game one place to reach the tuning tables. Load fills the Ref fields one
 * by one, then sets isLoaded and raises the loaded signal; the getters only hand out what the
 * fields hold at that moment. Code that may run during start-up therefore has to wait for the
 * signal or ask IsLoaded before it reads a table.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/time/routine.h"
#include "framework/core/scene_singleton.h"

// Declarations are enough here, as this header handles the tables only through pointers,
// references and Ref.
class BossConfig;
class BreakAbleItemConfig;
class BulletConfig;
class CardConfig;
class ItemBase;
class ItemConfig;
class LevelConfig;
class MapConfig;
class MonsterBase;
class MonsterConfig;
class PlayerDataConfig;
class RankConfig;
class SkillUpGradeConfig;
class SpawnDataConfig;
class ThrowConfig;
class WaveConfig;
class WaveConfig_Time;
class WeaponConfig;
class WeaponResConfig;
class WeaponUpGradeConfig;
struct MonsterBaseData;

// Holds the eighteen tuning tables, which are read-only once loaded. Include the header of each table
// that you read.
class ConfigController : public SceneSingleton<ConfigController> {
 public:
  // Loads and indexes one table a frame. A missing or faulty one is a ContentError.
  Routine Load();
  // Stays false while some of the tables are already in place, and turns true only after the last
  // one.
  bool IsLoaded() const { return isLoaded; }

  // These three throw for an id that the table lacks.
  MonsterBase& GetMonsterConfig(int id) const;
  // The reference points into the monster table's own row, so a caller that wants to change the
  // numbers must work on a copy.
  const MonsterBaseData& GetMonsterBaseDataConfig(int id) const;
  ItemBase& GetItemConfig(int id) const;

  ::MapConfig* GetMapConfig() const { return MapConfig.Get(); }
  ::BulletConfig* GetBulletConfig() const { return BulletConfig.Get(); }
  ::ThrowConfig* GetThrowConfig() const { return ThrowConfig.Get(); }
  ::WaveConfig* GetWaveConfig() const { return WaveConfig.Get(); }
  ::WeaponResConfig* GetWeaponResConfig() const { return WeaponResConfig.Get(); }
  ::WeaponConfig* GetWeaponConfig() const { return WeaponConfig.Get(); }
  ::WeaponUpGradeConfig* GetWeaponUpGradeConfig() const { return WeaponUpGradeConfig.Get(); }
  ::SkillUpGradeConfig* GetSkillUpGradeConfig() const { return SkillUpGradeConfig.Get(); }
  CardConfig* GetCardConfig() const { return cardConfig.Get(); }
  // Without an argument this gives the whole table; the overload with an id gives one monster's
  // template. GetItemConfig is split the same way.
  MonsterConfig* GetMonsterConfig() const { return monsterConfig.Get(); }
  ItemConfig* GetItemConfig() const { return itemConfig.Get(); }
  LevelConfig* GetLevelConfig() const { return levelConfig.Get(); }
  PlayerDataConfig* GetPlayerDataConfig() const { return playerDataConfig.Get(); }
  RankConfig* GetRankConfig() const { return rankConfig.Get(); }
  BreakAbleItemConfig* GetBreakAbleItemConfig() const { return breakAbleItemConfig.Get(); }
  BossConfig* GetBossConfig() const { return bossConfig.Get(); }
  WaveConfig_Time* GetWaveConfig_Time() const { return waveConfig_Time.Get(); }
  SpawnDataConfig* GetSpawnDataConfig() const { return spawnDataConfig.Get(); }

  // This field and the seven after it bear the name of their type. Inside the class the plain name
  // means the field, so the type has to be written with a leading ::.
  Ref<::MapConfig> MapConfig;
  Ref<::BulletConfig> BulletConfig;
  Ref<::ThrowConfig> ThrowConfig;
  Ref<::WaveConfig> WaveConfig;
  Ref<::WeaponResConfig> WeaponResConfig;
  Ref<::WeaponConfig> WeaponConfig;
  Ref<::WeaponUpGradeConfig> WeaponUpGradeConfig;
  Ref<::SkillUpGradeConfig> SkillUpGradeConfig;
  Ref<CardConfig> cardConfig;
  Ref<MonsterConfig> monsterConfig;
  Ref<ItemConfig> itemConfig;
  Ref<LevelConfig> levelConfig;
  Ref<PlayerDataConfig> playerDataConfig;
  Ref<RankConfig> rankConfig;
  Ref<BreakAbleItemConfig> breakAbleItemConfig;
  Ref<BossConfig> bossConfig;
  Ref<WaveConfig_Time> waveConfig_Time;
  Ref<SpawnDataConfig> spawnDataConfig;

  // Raised at the end of Load, when every table can be read.
  Signal<> loaded;

 protected:
  // Creating the controller loads nothing; the tables arrive only when Load is run.
  void OnInit() override {}

 private:
  bool isLoaded = false;
};
