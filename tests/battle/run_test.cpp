/*
 * Follows whole runs: start-up, the clock, saving and continuing, the boss at the end and a
 * revive. WaveController counts down and writes the time to the profile, MonsterSpawn holds the
 * living monsters, and the level and backpack controllers hold the progress to be saved. Tests
 * shorten a run by setting countDown to 1 instead of waiting for it. Quiet runs keep other
 * monsters away, so the boss is the sole entry in the registry.
 */
#include "battle/game_test.h"
#include "battle/player/player_controller.h"
#include "battle/run/level_controller.h"
#include "battle/run/wave_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "battle/startup/game_enter_loading.h"
#include "data/backpack_controller.h"
#include "data/config/wave_config_time.h"
#include "data/profile/game_data.h"
#include "engine/widgets/ui_image.h"
#include "monsters/monster_base.h"
#include "screens/menu/panel_fixed_board.h"
#include "screens/menu/panel_game_main_window.h"
#include "screens/run/panel_fail.h"
#include "screens/run/panel_finish_victory.h"
#include "screens/run/panel_game.h"
#include "screens/run/panel_message.h"

namespace {

class RunTest : public GameTest {
 protected:
  static WaveController& Run() { return *WaveController::Instance(); }
  static const MonsterRegistry& Monsters() { return MonsterSpawn::Instance()->AllMonsterDict; }
  static int TotalTime() { return Run().WaveConfig_Time->WaveConfigsDic[Run().waveType].totalTime; }
  static int CountBosses() { return std::ranges::count_if(Monsters(), &MonsterBase::IsBoss); }
};

TEST_F(RunTest, StartUpEndsOnTheMainMenu) {
  EXPECT_THAT(UIManager::Instance()->GetAllShownWindows(),
              testing::UnorderedElementsAre(&Window<Panel_Message>(), &Window<Panel_FixedBoard>(),
                                            &Window<Panel_GameMainWindow>()));
  EXPECT_EQ(GameEnterLoading::Instance()->loadingImg->fill, 1);
}

TEST_F(RunTest, TheClockSavesEachSecondAndFeedsTheSpawner) {
  StartRun();
  RunFor(4);
  // One count per second: a total of 300 would stand at 296, and the profile holds the same
  // number.
  EXPECT_EQ(Run().countDown, TotalTime() - 4);
  EXPECT_EQ(Profile().WaveSecond, Run().countDown);
  EXPECT_FALSE(Monsters().empty());
}

TEST_F(RunTest, ARunContinuesAfterARestart) {
  StartQuietRun();
  BackPackController::Instance()->UpGradeWeapon(WeaponType::Pistol, 2);
  LevelController::Instance()->SetData(4, 0);
  LevelController::Instance()->AddExperience(12.9f);
  // The clock saves as it runs, so these seconds also fix the time that the continued run must
  // resume from.
  RunFor(3);
  LeaveRun();

  Restart();
  ContinueRun();
  EXPECT_EQ(Run().countDown, TotalTime() - 3);
  EXPECT_EQ(LevelController::Instance()->level, 4);
  // The profile keeps whole points, so 12.9 comes back as 12.
  EXPECT_EQ(LevelController::Instance()->nowExperience, 12);
  EXPECT_EQ(BackPackController::Instance()->weapons.at(0).level, 2);
}

TEST_F(RunTest, ANewGameReplacesTheSavedRunAtOnce) {
  StartQuietRun();
  BackPackController::Instance()->PickUpGun(WeaponType::ShotGun);
  LevelController::Instance()->SetData(4, 0);
  LevelController::Instance()->AddExperience(5);
  RunFor(3);
  LeaveRun();

  StartRun();
  // Read as soon as StartRun returns: level, experience, time and weapons of the earlier run must
  // all be replaced by then, not at some later save. The full TotalTime shows that no second has
  // been counted yet.
  EXPECT_EQ(Profile().Level, 1);
  EXPECT_EQ(Profile().CurrentLevelExperience, 0);
  EXPECT_EQ(Profile().WaveSecond, TotalTime());
  EXPECT_THAT(Profile().weaponData, testing::ElementsAre(WeaponSaveData{0, WeaponType::Pistol}));
}

TEST_F(RunTest, KillingTheBossWinsAndUnlocksTheNextMap) {
  StartQuietRun();
  Run().countDown = 1;
  ASSERT_TRUE(RunUntil([] { return CountBosses() == 1; }));
  // The clock has run out, but the run lasts until the boss falls.
  EXPECT_TRUE(Run().IsInRun());

  AttackDataRuntime blow;
  // Far more than the boss's life, so one blow is enough.
  blow.attackValue = 1e9f;
  (*Monsters().begin())->OnHurt(blow);
  ASSERT_TRUE(RunUntilOpen<Panel_Finish_Victory>());
  EXPECT_EQ(Profile().WaveSecond, 0);

  Run().NextWave();
  EXPECT_EQ(Profile().WaveType, WaveType::Desert);
  EXPECT_THAT(Profile().UnLockBigLevelRecord, testing::Contains(WaveType::Desert));
}

TEST_F(RunTest, AReviveDuringTheEndingBringsOneBoss) {
  StartQuietRun();
  Run().countDown = 1;
  // Past the last second of the clock, so the ending is under way, but before its boss has come.
  RunFor(2.3f);
  Hero().OnHurt(1e6f);
  ASSERT_TRUE(RunUntilOpen<Panel_Fail>());

  Run().RetryWave();
  Window<Panel_Fail>().Hide(false);
  RunFor(2.5f);
  // The revive starts the wait for the boss afresh. One left over from the first ending would show
  // up within these 2.5 seconds, or make two at the last check.
  EXPECT_EQ(Monsters().size(), 0u);
  RunFor(1);
  EXPECT_EQ(CountBosses(), 1);
}

}  // namespace
