/*
 * Loads small YAML tables through the config controller and checks the values worked out from
 * them: wave schedules, map order, rank growth and card texts. Tables are written first and then
 * loaded by a coroutine that needs frames to pass, so a test must step the world before it reads a
 * table. One test feeds in faulty tables and expects loading to stop without touching the stored
 * profile.
 */
#include <filesystem>

#include "data/config/monster_config.h"
#include "data/config/player_config.h"
#include "data/config/rank_config.h"
#include "data/config/wave_config.h"
#include "data/profile/game_save_controller.h"
#include "data/tables_test.h"

using testing::HasSubstr;
using testing::Optional;

namespace {

using ConfigTest = TablesTest;

TEST_F(ConfigTest, LoadsOneTableAtATime) {
  ConfigController& config = *ConfigController::Instance();
  // The loop below stops at the first frame on which WaveConfig is there, which catches the load
  // halfway: MapConfig is still empty. The limit of ten frames keeps a failed load from hanging
  // the test.
  config.StartRoutine(config.Load());
  while (!config.WaveConfig && Time::FrameNumber() < 10) Step();
  EXPECT_TRUE(config.WaveConfig);
  EXPECT_FALSE(config.MapConfig);
  EXPECT_FALSE(config.IsLoaded());

  Step(60);
  EXPECT_TRUE(config.spawnDataConfig);
  EXPECT_TRUE(config.IsLoaded());
}

TEST_F(ConfigTest, AFaultyTableStopsTheGameByNameAndLeavesTheProfileAlone) {
  const std::string stored = R"({"gold": 7})";
  ASSERT_TRUE(platform.store.Write("GameData", stored));
  // In order: no file, another table's type, YAML that breaks off, an unknown key, and the same
  // map listed twice.
  const char* const kFaults[] = {nullptr, "type: LevelConfig", "type: MapConfig\nallMapResList: [",
                                 "type: MapConfig\nmaps: []",
                                 "type: MapConfig\nallMapResList: [{waveType: Egypt}, {waveType: Egypt}]"};
  for (const char* text : kFaults) {
    SCOPED_TRACE(text ? text : "missing");
    // The file of the previous round has to go, or the round for the missing file would find one.
    std::filesystem::remove(platform.assetFolder + "/Config/MapConfig.yaml");
    if (text) WriteAsset("Config/MapConfig.yaml", text);
    GameSaveController::Instance();

    EXPECT_FALSE(LoadTables().IsLoaded());
    EXPECT_THAT(world->Failure(), Optional(HasSubstr("Config/MapConfig.yaml")));
    expectedExceptions = Log::ExceptionCount();
    Reboot();
    // The stored text has a space after its colon and a single field, so even a save of unchanged
    // values would alter it.
    EXPECT_EQ(platform.store.Read("GameData"), stored);
  }
}

TEST_F(ConfigTest, TheScheduleAnswersOnItsExactSecondsAndOrdersTheMaps) {
  WriteTable("MonsterConfig", "WaveConfigList: [{ID: 4, monsterBaseData: {life: 30}}]");
  WriteTable("WaveConfig_Time", R"(
rely: Config/MonsterConfig
waveOrder: [GrassLand, Jungle, Desert]
WaveConfigList:
  - waveType: Jungle
    WaveList:
      - {countDownTime: 60, spawnWaitTime: 0, monsterList: [{monsterID: 0}, {monsterID: 4}]}
      - {countDownTime: 20, monsterList: [{monsterID: 4, num: 2}]}
    eliteMonsterList: [{spawnTime: 30, blood: 99}])");
  WaveConfig_Time& waves = *LoadTables().waveConfig_Time;

  // Waves are found by their exact second: 20 has one, 21 gives null. A map without a schedule
  // throws instead.
  EXPECT_EQ(waves.GetSingleWave(WaveType::Jungle, 21), nullptr);
  EXPECT_EQ(waves.GetEliteMonsterData(WaveType::Jungle, 30)->blood, 99);
  EXPECT_THROW(waves.GetSingleWave(WaveType::Egypt, 20), std::out_of_range);

  EXPECT_EQ(waves.GetNextWave(WaveType::Jungle), WaveType::Desert);
  // The last map of waveOrder is followed by itself, and so is a map that the order does not list.
  EXPECT_EQ(waves.GetNextWave(WaveType::Desert), WaveType::Desert);
  EXPECT_EQ(waves.GetNextWave(WaveType::Egypt), WaveType::Egypt);

  waves.CountMaxNum();
  // The wave's five enemies at 30 life make 150, so the entry for monster 0 adds nothing. The
  // later wave has two, hence 60.
  EXPECT_EQ(waves.GetSingleWave(WaveType::Jungle, 60)->tips,
            "预计间隔：1秒\n生成：5个敌人\n预计总血量为：150");
  EXPECT_THAT(waves.GetSingleWave(WaveType::Jungle, 20)->tips, testing::EndsWith("：60"));
  EXPECT_TRUE(Logged("所在位置是1"));
}

TEST_F(ConfigTest, RanksGrowFromTheBaseStats) {
  WriteTable("PlayerDataConfig", "maxlife: 100\nattack: 10\nrevert: 1");
  WriteTable("RankConfig", R"(
replyConfig_PlayerDataConfig: Config/PlayerDataConfig
goldUpfgrade: {exValue: 10, exPercent: 50, mul: 2}
experienceStart: 30
experienceStartGrowthPercent: 50
lifeGrowthPerPercent: 10
attackValueGrowthPercent: 10
revertGrowthPercent: 25
rankUpgradeList: [{}, {}, {}])");
  RankConfig& ranks = *LoadTables().rankConfig;
  ranks.CountValue();

  EXPECT_EQ(ranks.GetRankData(2)->lifeValue, 10);
  const SingleRankUpgrade& third = *ranks.GetRankData(3);
  // Growth compounds and the base is taken off again. Life goes 100, 110, 121, which leaves 21;
  // attack reaches 12.1, and the 2.1 gained is rounded up to 3; revert gains 0.5625, kept as 0.56.
  // Experience goes 30, 45, 67.5 and is cut to 67.
  EXPECT_EQ(std::tuple(third.lifeValue, third.attackValue, third.revertValue, third.experience),
            std::tuple(21, 3, 0.56f, 67));
  EXPECT_EQ(ranks.GetRankData(4), nullptr);
  EXPECT_EQ(ranks.goldUpfgrade.Yield(30), 50);
}

TEST_F(ConfigTest, CardsShowPercentagesButDodgeItsValue) {
  WriteTable("PlayerDataConfig", "lifeGrowth_Percent: 12.5\ndodgeGrowth_Value: 6\ndodgeGrowth_Percent: 9");
  const PlayerDataConfig& player = *LoadTables().playerDataConfig;
  EXPECT_EQ(player.GetDetial(PlayerGrowType::Hp), "12.5");
  // Both dodge fields are filled in, so 6 rather than 9 shows which one is read.
  EXPECT_EQ(player.GetDetial(PlayerGrowType::Dodge), "6");
  EXPECT_EQ(player.GetDetial(PlayerGrowType::MoveSpeed), "");
}

}  // namespace
