/*
 * Checks the behaviour that monsters share: approach, damage, death, knock-back, hiding, pooling
 * and flight in formation. A test spawns a monster near the hero, steps the frames and reads its
 * fields directly. Death has two stages, which many checks rely on: the monster counts as dead at
 * once, but its node stays active for a short while before it goes back to its pool. Spawning the
 * kind again after that can return the same object, so nothing of its former life may remain.
 */
#include "battle/items/item_base.h"
#include "battle/player/player_cam_controller.h"
#include "data/config/item_config.h"
#include "data/config/monster_config.h"
#include "data/config/wave_config_time.h"
#include "engine/animation/skeleton.h"
#include "framework/events/event_dispatcher.h"
#include "monsters/group_move.h"
#include "monsters/monster_species.h"
#include "monsters/monster_test.h"

TEST_F(MonsterTest, EveryKindComesForTheHeroHurtsAndReturnsToItsPool) {
  // Walks the pools themselves, so a newly registered kind is tested without a change here.
  for (auto& [id, pool] : ObjectPoolController::Instance()->monsterPool) {
    SCOPED_TRACE(id);
    Hero().nowlife = kHeroLife;
    MonsterBase& monster = Spawn(id, {9, 5});
    EXPECT_TRUE(RunUntil([] { return LifeLost() > 0; }, 15));
    EXPECT_TRUE(Kill(monster));
    GameResponse::Get().AllObjectRecycle();  // its drop would soon open the cards
    EXPECT_TRUE(RunUntil([&] { return !monster.node().IsActive(); }, 2));
    // Removes what a kind leaves behind, such as the children of one that splits, before the next
    // kind is measured.
    KillAll();
    RunFor(1);
    EXPECT_TRUE(MonsterSpawn::Instance()->AllMonsterDict.empty());
  }
}

TEST_F(MonsterTest, HitsAreReducedShownAndKillOnce) {
  MonsterBase& goblin = SpawnStanding(kGoblin, {10, 0});
  std::vector<float> shown;
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::Panel_Message_ShowHurtValue, &goblin,
                                        [&](float value, Vec2, bool) { shown.push_back(value); });
  int deaths = 0;
  // Deaths are counted by this event and by the monster's own callback, so the expected total of 2
  // means once each.
  GameResponse::Get().OnMonsterDeath.Add([&](int soleID) { deaths += soleID == goblin.soleID; });
  goblin.SetDeathCallBack([&] { ++deaths; });
  goblin.breakAbleItemConfig->monsterExballProbability = 100;
  goblin.blood = 10;
  // Half of each hit is taken off: 8 costs 4 and leaves 6, then 12 costs 6 and brings the life to
  // exactly zero, which counts as a kill.
  goblin.DamageReduction = 50;

  EXPECT_FALSE(Hit(goblin, 8));
  Step(3);
  EXPECT_LT(goblin.mSkeletonAnimation->color.g, 0.1f);
  RunFor(0.3f);
  EXPECT_EQ(goblin.mSkeletonAnimation->color, kWhite);
  EXPECT_EQ(goblin.mSkeletonAnimation->Current(0).Clip()->name, "run");

  EXPECT_TRUE(Hit(goblin, 12));
  // A dead monster takes no more hits. Neither this one nor KillAll may add a number, a death or a
  // drop.
  EXPECT_FALSE(Hit(goblin, 12));
  KillAll();
  EXPECT_THAT(shown, testing::ElementsAre(4, 6));
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(Kills(), 1);
  EXPECT_EQ(InPlay<ItemBase>().size(), 1u);

  // Pins the time the body stays: still there after 0.3 seconds, gone by 0.45.
  RunFor(0.3f);
  EXPECT_TRUE(goblin.node().IsActive());
  RunFor(0.15f);
  EXPECT_FALSE(goblin.node().IsActive());
}

TEST_F(MonsterTest, KillAllDropsNothingAndLeavesPooledMonstersAlone) {
  MonsterBase& pooled = Spawn(kGoblin, {10, 0});
  MonsterBase& alive = Spawn(kGoblin, {-10, 0});
  // The drop is made certain, so finding no item proves that KillAll suppresses it.
  alive.breakAbleItemConfig->monsterExballProbability = 100;
  ObjectPoolController::Instance()->monsterPool.at(kGoblin).RecycleObj(pooled);

  KillAll();
  EXPECT_TRUE(alive.isDeath);
  EXPECT_FALSE(pooled.isDeath);
  EXPECT_EQ(Kills(), 1);
  EXPECT_TRUE(InPlay<ItemBase>().empty());
}

TEST_F(MonsterTest, AnEliteComesBackAsAnOrdinaryMonsterAndCanDieAgain) {
  auto& elite = Spawn<MonsterSpecies>(kGoblin, {10, 0});
  elite.MonsterElite({.speed = 1, .blood = 500, .AttackValue = 20, .scale = 2});
  EXPECT_EQ(elite.blood, 500);
  EXPECT_EQ(elite.dropItem, 2);
  // Leaves a knock-back unfinished at death. Its movement lock must not survive into the next
  // life.
  elite.DoHitBack({20, 0});
  Kill(elite);
  RunFor(0.5f);

  auto& again = Spawn<MonsterSpecies>(kGoblin, {10, 0});
  // The checks below mean something only if the pool returned the former elite.
  ASSERT_EQ(&again, &elite);
  again.SetVOfDifficulty(3);
  // Difficulty multiplies the configured values, not the elite's 500.
  EXPECT_FLOAT_EQ(again.blood, 3 * again.data_config->life);
  EXPECT_FLOAT_EQ(again.AttackValueNow, 3 * again.data_config->attackValue);
  EXPECT_EQ(again.dropItem, 1);
  RunFor(0.5f);
  // Half a second of walking towards the hero: a speed of 2 would bring it from 10 to 9. A lock
  // left over would hold it at 10.
  EXPECT_NEAR(again.ePosition.x, 10 - again.data_config->speed * 0.5f, 0.01f);
  EXPECT_NEAR(again.monsterCenterTrans->WorldScale().x, 1, 1e-4f);

  Kill(again);
  RunFor(0.5f);
  EXPECT_FALSE(again.node().IsActive());
}

TEST_F(MonsterTest, OverlappingKnockBacksHoldOneLock) {
  MonsterBase& goblin = SpawnStanding(kGoblin, {5, 0});
  for (const float x : {8.0f, 14.0f}) {
    goblin.DoHitBack({x - 1, 0});
    Step(5);
    const float midway = goblin.node().Position().x;
    // The second push interrupts the first. It has to start from the present place without a jump,
    // take over the lock instead of adding one, and end at its own target.
    goblin.DoHitBack({x, 0});
    EXPECT_EQ(goblin.node().Position().x, midway);
    EXPECT_EQ(goblin.moveLimit, 1);
    RunFor(0.35f);
    EXPECT_EQ(goblin.moveLimit, 0);
    EXPECT_NEAR(goblin.ePosition.x, x, 1e-3f);
  }
  // Releasing a lock that is not held must leave the count at zero, not below.
  goblin.RemoveLimit();
  EXPECT_EQ(goblin.moveLimit, 0);
}

TEST_F(MonsterTest, FarMonstersAreHiddenAndComeBackFromAnotherSideUnlessLocked) {
  const float view = PlayerCamController::Instance()->viewSizeRadius;
  auto& goblin = SpawnStanding<MonsterSpecies>(kGoblin, {view + 0.1f, 0});
  Step();
  EXPECT_FALSE(goblin.mSkeletonAnimation->IsEnabled());
  goblin.SetEPosition({view - 0.1f, 0});
  Step();
  EXPECT_TRUE(goblin.mSkeletonAnimation->IsEnabled());
  // The monster stands to the right of the hero and is flipped to face him.
  EXPECT_EQ(goblin.mSkeletonAnimation->scaleX, -1);

  const Vec2 far(goblin.quadrantThresholdValue);
  goblin.SetEPosition(far);
  // A locked monster must stay put even beyond the threshold, and moves only once the lock is
  // gone.
  goblin.AddMoveLimit();
  Step();
  EXPECT_EQ(goblin.ePosition, far);
  goblin.RemoveLimit();
  Step();
  // At least one coordinate has changed its sign, which means another quadrant around the hero.
  EXPECT_LT(std::min(goblin.ePosition.x, goblin.ePosition.y), 0);
  EXPECT_NEAR(Length(goblin.ePosition), Length(far) * goblin.mSpawnDataConfig->distanceMul, 0.01f);
}

TEST_F(MonsterTest, AChaserFromAnySideHitsOnceASecond) {
  for (int degrees = 0; degrees < 360; degrees += 45) {
    SCOPED_TRACE(degrees);
    Hero().nowlife = kHeroLife;
    MonsterBase& goblin = Spawn(kGoblin, DirectionAt(static_cast<float>(degrees)) * 4.0f);
    ASSERT_TRUE(RunUntil([] { return LifeLost() > 0; }));
    RunFor(2.5f);
    // Counting from the first hit, 2.5 seconds hold hits at 0, 1 and 2 seconds.
    EXPECT_FLOAT_EQ(LifeLost(), 3 * goblin.AttackValueNow);
    KillAll();
    RunFor(0.5f);
  }
}

TEST_F(MonsterTest, AHitboxDoesNotRearmWhileItsMonsterDies) {
  MonsterBase& goblin = Spawn(kGoblin, {3, 0});
  ASSERT_TRUE(RunUntil([] { return LifeLost() > 0; }));
  // The next hit would be due at 1 second. Death comes at 0.9, and the run goes on well past that
  // moment.
  RunFor(0.9f);
  Kill(goblin);
  RunFor(1);
  EXPECT_FLOAT_EQ(LifeLost(), goblin.AttackValueNow);
}

TEST_F(MonsterTest, AFormationFliesStraightAndEndsWithItsLastMember) {
  GroupMove& group = ObjectPoolController::Instance()->groupMovePool->GetObj();
  group.SetEPosition({20, 0});
  MonsterBase& bee = Spawn(kBee, {20, 5});
  group.AddMonster(bee);
  group.TurnOn(2, 0);
  // The hero moves after the start, yet the bee must keep its height of 5 and pass his old place.
  MoveHero({0, -10});
  RunFor(3);
  EXPECT_LT(Distance(bee.node().Position(), {-10, 5}), 0.01f);

  ASSERT_TRUE(RunUntil([&] { return group.moveDir.y != 0; }));
  // Once it turns, the formation heads for where the hero is now, to within about 2.6 degrees.
  EXPECT_GT(Dot(group.moveDir, Normalized(group.ToPlayer())), 0.999f);

  Kill(bee);
  RunFor(0.5f);
  EXPECT_FALSE(group.node().IsActive());
  EXPECT_TRUE(group.monsterList.empty());
}
