#pragma once

#include <string>
#include <vector>

#include "data/config/row_index.h"
#include "data/entity_data.h"
#include "data/enums.h"
#include "engine/assets/asset.h"
#include "monsters/bosses/boss_skill_loaders.h"

class MonsterBase;

struct BossSpawnWaveType {
  void Describe(Fields& fields);

  WaveType spawnWave = WaveType::GrassLand;
  int bossId = 0;
};

// The bosses, and which of them appears when a map's countdown runs out.
class BossConfig : public Asset {
 public:
  // What the records of all bosses share.
  struct BossData {
    void Describe(Fields& fields);

    std::string name;  // for the author
    int id = 0;
    MonsterBaseData monsterBaseData;
    Ref<MonsterBase> BossTemplate;
  };

  template <class Loader>
  struct BossDataWithSkills : BossData {
    void Describe(Fields& fields);

    Loader BossSkill;
  };

  struct BossData_Test : BossData {
    void Describe(Fields& fields);

    TestBossSkillLoader testBossSkill;
  };

  struct BossData_SummonLaser : BossDataWithSkills<Boss_SummonLaserSkillLoader> {
    void Describe(Fields& fields);

    int followDis = 0;   // it comes no closer than this
    int runAwayDis = 0;  // and backs away inside this
  };

  using BossData_ChargerShooter = BossDataWithSkills<Boss_ChargeShooterSkillLoader>;
  using BossData_PoisonWizard = BossDataWithSkills<Boss_PoisonWizardSkillLoader>;
  using BossData_OctopusLaser = BossDataWithSkills<Boss_OctopusLaserSkillLoader>;
  using BossData_Golem = BossDataWithSkills<Boss_GolemSkillLoader>;

  void Describe(Fields& fields) override;
  void Process();

  BossData_Test testBoss;
  BossData_ChargerShooter chargeShooterData;
  BossData_SummonLaser summonLaserData;
  BossData_PoisonWizard poisonWizardData;
  BossData_OctopusLaser octopusLaserData;
  BossData_Golem golemData;
  std::vector<BossSpawnWaveType> waveTypeSpawnList;
  RowIndex<int, Ref<MonsterBase>> bossIdDic;
  RowIndex<WaveType, int> waveTypeSpawnDic;  // the map's boss id
};
