/*
 * Gives data tests a set of minimal tables on disk and a way to load them. The constructor writes
 * the files; a test then replaces the ones it cares about with WriteTable() and calls
 * LoadTables(), in that order, since loading reads what is on disk by then.
 */
#pragma once

#include "data/config/config_controller.h"
#include "support/world_test.h"

// A test with all eighteen tables written as small as they can be, to be replaced where it matters.
class TablesTest : public WorldTest {
 protected:
  TablesTest() {
    for (const char* name :
         {"MapConfig", "BulletConfig", "ThrowConfig", "WeaponConfig", "WeaponUpGradeConfig",
          "WeaponResConfig", "SkillUpGradeConfig", "CardConfig", "MonsterConfig", "ItemConfig", "LevelConfig",
          "PlayerDataConfig", "RankConfig", "BreakAbleItemConfig", "WaveConfig_Time", "SpawnDataConfig"}) {
      WriteTable(name, "");
    }
    WriteTable("BossConfig",
               "chargeShooterData: {id: 1}\nsummonLaserData: {id: 2}\npoisonWizardData: {id: 3}\n"
               "octopusLaserData: {id: 4}\ngolemData: {id: 5}");
    WriteTable("WaveConfig", "waveType2: Desert\nwaveType3: Downtown\nwaveType4: Jungle\nwaveType5: Egypt");
  }

  void WriteTable(const std::string& name, const std::string& fields) {
    WriteAsset("Config/" + name + ".yaml", "type: " + name + "\n" + fields);
  }

  ConfigController& LoadTables() {
    ConfigController& config = *ConfigController::Instance();
    // Loading is a coroutine and advances as frames pass. The controller is returned even if a
    // table stopped the load, so a test that expects a fault has to ask IsLoaded().
    config.StartRoutine(config.Load());
    Step(60);
    return config;
  }
};
