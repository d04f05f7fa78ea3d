/*
 * Checks where, when and how monsters appear, and how the battle queries find them. Spawn_Second
 * picks the step of the schedule that suits the countdown and gives it to the factory, which
 * releases that step's monsters in Update_Second. Living monsters are kept in AllMonsterDict,
 * which the cap, the end of a wave and the tests look at. The quiet run has the factory turned
 * off, so a test either calls these methods itself or places monsters with Spawn.
 */
#include "battle/game_test.h"
#include "battle/player/player_cam_controller.h"
#include "battle/run/battle_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/config/config_controller.h"
#include "data/config/monster_config.h"
#include "data/config/wave_config_time.h"
#include "framework/events/event_dispatcher.h"
#include "monsters/monster_base.h"

namespace {

constexpr int kChaser = 1;

MATCHER_P(IsNear, point, "") { return Distance(arg, point) < 0.01f; }

class SpawningTest : public GameTest {
 protected:
  SpawningTest() { StartQuietRun(); }

  static MonsterSpawn& Spawner() { return *MonsterSpawn::Instance(); }
  static MonsterFactory_Bro_Sec& Factory() { return *Spawner().monsterFactory; }
  // Returned by reference, because the tests compare the address of the factory's current step
  // with entries of this very list.
  static const std::vector<SingleWaveConfig_Time>& Schedule() {
    return ConfigController::Instance()->waveConfig_Time->WaveConfigsDic[WaveType::GrassLand].WaveList;
  }

  std::vector<Vec2> ReleaseOnce(SpawnType pattern, int count) {
    step.monsterList = {{.monsterID = kChaser, .num = count, .randomMul = 0, .spawnType = pattern}};
    // Empties the registry first, so that the places collected below belong to this release alone.
    Spawner().AllMonsterDict.Clear();
    Factory().singleWaveConfig_Time = &step;
    Factory().TurnOn();
    // Stands for one second of the clock, called directly so that no frame passes and the monsters
    // are still where they appeared.
    Factory().Update_Second();

    std::vector<Vec2> places;
    for (MonsterBase* monster : Spawner().AllMonsterDict) places.push_back(monster->ePosition);
    return places;
  }

  // A member rather than a local of ReleaseOnce, since the factory still points to it after that
  // returns.
  SingleWaveConfig_Time step;
};

TEST_F(SpawningTest, PatternsSurroundTheView) {
  const PlayerCamController& view = *PlayerCamController::Instance();
  const float radius = view.viewSizeRadius, x = view.HalfCameraWidth, y = view.HalfCameraHeight;
  // Moves a point on the view's edge 2.2 further out from the centre: (-4, 3) has length 5 and
  // becomes (-5.76, 4.32).
  const auto beyond = [](Vec2 onEdge) { return IsNear(onEdge + Normalized(onEdge) * 2.2f); };

  EXPECT_THAT(ReleaseOnce(SpawnType::Around, 4),
              testing::UnorderedElementsAre(IsNear(Vec2(radius, 0)), IsNear(Vec2(0, radius)),
                                            IsNear(Vec2(-radius, 0)), IsNear(Vec2(0, -radius))));
  // Two above and two below, at half of the half width: a HalfCameraWidth of 8 puts them at x = -4
  // and 4.
  EXPECT_THAT(ReleaseOnce(SpawnType::UpDown, 4),
              testing::UnorderedElementsAre(beyond({-x / 2, y}), beyond({-x / 2, -y}), beyond({x / 2, y}),
                                            beyond({x / 2, -y})));
  EXPECT_THAT(ReleaseOnce(SpawnType::LeftRight, 2),
              testing::UnorderedElementsAre(beyond({-x, 0}), beyond({x, 0})));
}

TEST_F(SpawningTest, OnlyACrowdAboveTheCapHoldsTheScheduleBack) {
  ConfigController::Instance()->spawnDataConfig->maxMonsterNum = 1;
  Spawn(kChaser, {10, 0});
  Spawner().Spawn_Second(WaveType::GrassLand, Schedule()[1].countDownTime);
  // One monster equals the cap and does not exceed it, so the step changes. The second makes 2
  // against 1, and the factory stays on this step.
  EXPECT_EQ(Factory().singleWaveConfig_Time, &Schedule()[1]);

  Spawn(kChaser, {-10, 0});
  Spawner().Spawn_Second(WaveType::GrassLand, Schedule()[2].countDownTime);
  EXPECT_EQ(Factory().singleWaveConfig_Time, &Schedule()[1]);
}

TEST_F(SpawningTest, AContinuedRunResumesAtTheStepInForce) {
  const int third = Schedule()[2].countDownTime;
  // Time counts down, so a step is in force from its countDownTime until the next one's. With
  // steps at 300, 280 and 260, second 261 still belongs to index 1 and 260 to index 2. A time
  // before the first step gives the first, and 0 gives the last.
  const std::pair<int, size_t> cases[] = {{9999, 0}, {third + 1, 1}, {third, 2}, {0, Schedule().size() - 1}};
  for (const auto& [second, expected] : cases) {
    Spawner().ResetSpawnPoint(WaveType::GrassLand, second);
    EXPECT_EQ(Factory().singleWaveConfig_Time, &Schedule()[expected]) << second;
  }
}

TEST_F(SpawningTest, ASummonFollowsItsMarkerAndIsHeldForItsWait) {
  Spawner().InstantiateMonster(kChaser, {10, 0}, 0.5f, 1, true);
  RunFor(0.9f);
  // Nothing is registered at 0.9 seconds. By 1.4 the monster has come but still stands on its
  // spot, and by 1.9 it has set off towards the hero.
  EXPECT_TRUE(Spawner().AllMonsterDict.empty());
  RunFor(0.5f);
  const MonsterBase* summon = BattleController::Instance()->GetAnyAliveMonster(nullptr);
  ASSERT_TRUE(summon);
  EXPECT_THAT(summon->ePosition, IsNear(Vec2(10, 0)));
  RunFor(0.5f);
  EXPECT_LT(summon->ePosition.x, 9.9f);
}

TEST_F(SpawningTest, TheEndOfAWaveWipesMonstersAndCancelsWaitingSpawns) {
  // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
  const Ref<MonsterBase> monster = &Spawn(kChaser, {10, 0});
  Spawner().InstantiateMonster(kChaser, {5, 0}, 0, 1, true);
  // Neither the summon nor the boss has arrived when the wave ends, and 1.5 seconds leave the
  // summon time to appear if it was not cancelled.
  Spawner().InstantiateBoss({}, WaveType::GrassLand);
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::WaveEnd);
  RunFor(1.5f);
  EXPECT_FALSE(monster);
  EXPECT_TRUE(Spawner().AllMonsterDict.empty());
}

TEST_F(SpawningTest, QueriesSkipTheDeadAndTheExcluded) {
  const BattleController& battle = *BattleController::Instance();
  MonsterBase& hit = Spawn(kChaser, {10, 0});
  MonsterBase& left = Spawn(kChaser, {6, 0});
  MonsterBase& right = Spawn(kChaser, {14, 0});
  Spawn(kChaser, {10, 4.1f});
  // At distance 1 this would be the nearest, were it not dead.
  Spawn(kChaser, {11, 0}).SetDeath();

  std::vector<MonsterBase*> found;
  battle.GetMonsterByDistance({10, 0}, 4, &hit, &found);
  // Both stand at exactly 4, so the range includes its edge, while the one at 4.1 is out.
  ASSERT_THAT(found, testing::UnorderedElementsAre(&left, &right));
  // Of two at the same distance, the one found last is returned.
  EXPECT_EQ(battle.GetMinimumDisMonster({10, 0}, 4, &hit), found.back());
  EXPECT_EQ(battle.GetMinimumDisMonster({10, 0}, 3.9f, &hit), nullptr);
}

TEST_F(SpawningTest, CertainAndImpossibleChancesHold) {
  // Repeated because each call draws anew, and a wrong comparison at either end might show only
  // now and then.
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(BattleController::Instance()->GetChange(1));
    ASSERT_FALSE(BattleController::Instance()->GetChange(0));
  }
}

}  // namespace
