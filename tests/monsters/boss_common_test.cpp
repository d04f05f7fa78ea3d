/*
 * Covers what the bosses have in common: the skill gate, cooldowns, touch damage, the charge, the
 * life bar, death and reuse. Most tests put a boss into a running battle from a config record,
 * advance time, and read its state, position or the hero's lost life. The records are shared by
 * all bosses of a kind, so several checks make sure that a fight changes the boss's copy alone.
 */
#include "battle/items/item_base.h"
#include "battle/run/wave_controller.h"
#include "engine/assets/fields.h"
#include "engine/widgets/widgets.h"
#include "monsters/boss_test.h"
#include "monsters/bosses/test_boss.h"
#include "screens/run/panel_finish.h"
#include "screens/run/panel_game.h"

TEST(BossSkillTest, TheGateIsInclusiveOnEverySide) {
  Boss_SkillBase skill{.coolTimeMax = 3, .triggerDisMax = 9, .triggerDisMin = 4, .bossBloodPercent = 50};
  const struct {
    float distance, life;
    // Distance must lie in 4 to 9, and life is a ratio held against a percentage: 0.5 is 50 and
    // passes, 0.51 is 51 and fails. NAN must fail too, so the gate cannot be written as a test for
    // being out of range.
    bool passes;
  } cases[] = {{4, 0.5f, true},   {9, 0, true},    {3.99f, 0, false}, {9.01f, 0, false},
               {5, 0.51f, false}, {NAN, 0, false}, {5, NAN, false}};
  for (const auto& [distance, life, passes] : cases) {
    EXPECT_EQ(skill.IsCanBeTrigger(distance, life, 0), passes) << distance << " " << life;
  }

  // The battle-time bound is inclusive as well: 0 is too early, 1 is enough. After ResetCoolTime
  // the same call fails because the cooldown is running.
  skill.battleTime = 1;
  EXPECT_FALSE(skill.IsCanBeTrigger(5, 0, 0));
  EXPECT_TRUE(skill.IsCanBeTrigger(5, 0, 1));
  skill.ResetCoolTime();
  EXPECT_FALSE(skill.IsCanBeTrigger(5, 0, 1));
}

TEST_F(BossTest, EachBossCountsItsOwnCooldownsAndWalksMeanwhile) {
  const auto& record = Table().chargeShooterData;
  const float cooldown = record.BossSkill.charage.coolTimeMax;
  auto& first = Enter<Boss_ChargeShooter>(record, {0, 15});
  RunFor(1);
  auto& second = Enter<Boss_ChargeShooter>(record, {0, -15});
  EXPECT_NEAR(first.ePosition.y, 15 - record.monsterBaseData.speed, 0.1f);
  EXPECT_NEAR(first.BossSkill.charage.coolTimer, cooldown - 1, 0.05f);
  EXPECT_EQ(second.BossSkill.charage.coolTimer, cooldown);
  // Had the timer run in the shared record, the second boss would have inherited the first one's
  // progress.
  EXPECT_EQ(record.BossSkill.charage.coolTimer, 0);

  ASSERT_TRUE(RunUntil([] { return LifeLost() > 0; }));
}

TEST_F(BossTest, TouchingABossHurtsFromEverySide) {
  for (int degrees = 0; degrees < 360; degrees += 45) {
    auto& boss = EnterIdle<Boss_Golem>(Table().golemData, DirectionAt(static_cast<float>(degrees)) * 7.0f);
    // From 7 units away at speed 5, even the whole distance takes 1.4 seconds, just inside the 1.5
    // allowed.
    boss.MoveSpeedNow = 5;
    // Life is refilled for each direction, so the loss measured below is that of a single touch.
    Hero().nowlife = kHeroLife;
    EXPECT_TRUE(RunUntil([] { return LifeLost() > 0; }, 1.5f)) << degrees;
    EXPECT_FLOAT_EQ(LifeLost(), boss.AttackValueNow);
    KillAll();
  }
}

TEST_F(BossTest, AChargeWarnsForASecondAndRunsAtWhereTheHeroThenStood) {
  auto& boss = EnterIdle<Boss_ChargeShooter>(Table().chargeShooterData, {10, 0});
  const auto reaches = [&](std::string_view state, float seconds) {
    return RunUntil([&] { return boss.StateName() == state; }, seconds);
  };
  // Freezes the boss with a move limit and checks that neither its place nor its state changes
  // meanwhile.
  const auto holdFor = [&](float seconds) {
    const Vec2 place = boss.ePosition;
    const std::string_view state = boss.StateName();
    boss.AddMoveLimit();
    RunFor(seconds);
    boss.RemoveLimit();
    EXPECT_EQ(boss.ePosition, place);
    EXPECT_EQ(boss.StateName(), state);
  };
  boss.BossSkill.charage.ResetCoolTime_Zero();
  holdFor(1);
  ASSERT_TRUE(reaches("readyForCharge", 0.1f));
  // Two seconds exceed the one-second warning, yet must not use any of it up. The two checks that
  // follow put the start of the charge between 0.9 and 1.1 seconds of free time.
  holdFor(2);
  EXPECT_FALSE(reaches("charging", 0.9f));
  ASSERT_TRUE(reaches("charging", 0.2f));

  // The hero leaves once the charge is under way; the boss must still run along the x axis towards
  // the old place.
  MoveHero({0, 8});
  RunFor(0.2f);
  holdFor(1);
  ASSERT_TRUE(reaches("follow", 2));
  // The run covers a percentage of the 10 units to the hero: 10 * percent / 100 is percent * 0.1,
  // so 100 would end at x = 0.
  EXPECT_LT(Distance(boss.ePosition, {10 - boss.BossSkill.charage.chargeDisPercent * 0.1f, 0}), 0.3f);
  EXPECT_EQ(boss.BossSkill.charage.coolTimer, boss.BossSkill.charage.coolTimeMax);
  EXPECT_EQ(LifeLost(), 0);
}

TEST_F(BossTest, AChargeThatStartsOnTheHeroEndsAtOnce) {
  auto& boss = EnterIdle<Boss_Golem>(Table().golemData, Hero().ePosition);
  // With no distance to cover there is no direction either; the state must fall back to follow
  // within this call.
  boss.fsm->ChangeState(Boss_GolemEnum::charging);
  EXPECT_EQ(boss.nowState, Boss_GolemEnum::follow);
}

TEST_F(BossTest, TheBossBarShowsTheLifeThatEachHitLeaves) {
  const auto& record = Table().golemData;
  auto& boss = EnterIdle<Boss_Golem>(record, {0, 15});
  const auto shown = [] {
    return dynamic_cast<UIImage&>(*FollowFields(Window<Panel_Game>(), "bossBarFill")).fill;
  };
  EXPECT_FLOAT_EQ(shown(), 1);
  for (const float left : {0.75f, 0.5f}) {
    // Each hit takes a quarter of the full life, so the bar goes from 1 to 0.75 to 0.5.
    Hit(boss, record.monsterBaseData.life / 4);
    EXPECT_FLOAT_EQ(shown(), left);
  }
  Kill(boss);
  EXPECT_FLOAT_EQ(shown(), 0);
}

TEST_F(BossTest, EveryBossDiesOnceWithoutADropAndOnlyAHitIsAVictory) {
  const BossConfig::BossData* records[] = {&Table().testBoss,         &Table().chargeShooterData,
                                           &Table().golemData,        &Table().summonLaserData,
                                           &Table().poisonWizardData, &Table().octopusLaserData};
  for (const BossConfig::BossData* record : records) {
    for (const bool byHit : {true, false}) {
      SCOPED_TRACE(record->name);
      auto& boss = Enter<MonsterBase>(*record, {0, 15});
      int victories = 0;
      boss.SetDeathCallBack([&] { ++victories; });
      const int kills = Kills();
      Step();
      if (byHit) Kill(boss);
      // After a killing hit this meets a boss that is already dead, and the kill count must still
      // rise by just one. Without the hit it is the sole cause of death, and the death callback
      // must stay silent.
      KillAll();
      RunFor(0.5f);
      EXPECT_EQ(victories, byHit ? 1 : 0);
      EXPECT_EQ(Kills(), kills + 1);
      EXPECT_FALSE(boss.node().IsActive());
      EXPECT_THAT(InPlay<ItemBase>(), testing::IsEmpty());
    }
  }
}

TEST_F(BossTest, AReusedBossStartsInFollowWithFullLife) {
  const auto check = [&]<class Kind>(Kind& boss, const BossConfig::BossData& record,
                                     typename Kind::State diesIn) {
    SCOPED_TRACE(record.name);
    // Leaves the boss in the middle of a skill before it is reused, so a state carried over would
    // show in place of follow.
    boss.fsm->ChangeState(diesIn);
    Reuse(boss, record);
    EXPECT_EQ(boss.StateName(), "follow");
    EXPECT_EQ(boss.LifeRatio(), 1);
    KillAll();
  };
  const BossConfig& table = Table();
  const Vec2 place(0, 12);
  check(Enter<Boss_ChargeShooter>(table.chargeShooterData, place), table.chargeShooterData,
        Boss_ChargeShooterEnum::charging);
  check(Enter<Boss_Golem>(table.golemData, place), table.golemData, Boss_GolemEnum::thumpReady);
  check(Enter<Boss_SummonLaser>(table.summonLaserData, place), table.summonLaserData,
        Boss_SummonLaserEnum::aimAndShoot);
  check(Enter<Boss_PoisonWizard>(table.poisonWizardData, place), table.poisonWizardData,
        Boss_PoisonWizardEnum::charging);
  check(Enter<Boss_OctopusLaser>(table.octopusLaserData, place), table.octopusLaserData,
        Boss_OctopusLaserEnum::staticForce);
}

TEST_F(BossTest, ThePrototypeStandsStillAndComesBackFromTheBossPool) {
  auto& boss = Enter<TestBoss>(Table().testBoss, {8, 0});
  RunFor(1);
  EXPECT_EQ(boss.ePosition, Vec2(8, 0));
  // The boss stands at x = 8, to the right of the hero, so facing him is -1.
  EXPECT_EQ(boss.FaceDir(), -1);
  EXPECT_FALSE(boss.IsBoss);
  Reuse(boss, Table().testBoss);
}

TEST_F(BossTest, AMapWithoutABossEndsWithItsCountdown) {
  Table().waveTypeSpawnList.clear();
  Table().Process();
  // With the spawn list empty no boss can end the map; the countdown, cut to 1, has to open
  // Panel_Finish by itself.
  WaveController::Instance()->countDown = 1;
  EXPECT_TRUE(RunUntilOpen<Panel_Finish>());
  EXPECT_THAT(InPlay<BossBase>(), testing::IsEmpty());
}
