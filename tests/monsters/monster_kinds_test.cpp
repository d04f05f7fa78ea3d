/*
 * Covers what sets single monster kinds apart: charging, splitting, shooting, lasers and poison.
 * Each test brings a monster into the range where its state machine acts, then checks just before
 * and just after a configured time that the step happens neither early nor late. Several tests
 * kill the monster halfway through an attack, by a hit or by KillAll, because the two deaths
 * differ: a hit lets a kind split or leave poison, while KillAll removes it without such effects.
 */
#include "battle/items/item_base.h"
#include "data/config/item_config.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/trail.h"
#include "monsters/kinds/gun_monsters.h"
#include "monsters/kinds/monster_charger.h"
#include "monsters/kinds/monster_laster_shooter.h"
#include "monsters/kinds/monster_mother.h"
#include "monsters/kinds/toxin_monsters.h"
#include "monsters/monster_test.h"
#include "monsters/projectiles/laster.h"
#include "monsters/projectiles/monster_shooter_gun.h"
#include "monsters/projectiles/monster_toxin.h"

using namespace MonsterFSM;

TEST_F(MonsterTest, AChargerWindsUpChargesThroughTheHeroAndRests) {
  auto& bull = Spawn<Monster_Charger>(kBull, {0, 12});
  const auto reaches = [&](MonsterChargerState state, float seconds) {
    return RunUntil([&] { return bull.monsterChargerState == state; }, seconds);
  };
  ASSERT_TRUE(reaches(MonsterChargerState::readyForCharge, 5));
  // A locked bull does not count down its wind-up. After the release it still needs nearly the
  // whole chargeWaitTime, so the 2 locked seconds earn it nothing.
  bull.AddMoveLimit();
  EXPECT_FALSE(reaches(MonsterChargerState::charging, 2));
  bull.RemoveLimit();
  EXPECT_FALSE(reaches(MonsterChargerState::charging, bull.chargeWaitTime - 0.1f));
  ASSERT_TRUE(reaches(MonsterChargerState::charging, 0.2f));

  ASSERT_TRUE(reaches(MonsterChargerState::follow, 2));
  const Vec2 end = bull.ePosition;
  // The charge goes as far beyond the hero as it began before him: started 6 units above, it would
  // end about 6 below.
  EXPECT_LT(Distance(end, {0, -bull.triggerChargeDistance}), 0.5f);
  EXPECT_FLOAT_EQ(LifeLost(), bull.AttackValueNow);
  // The bull stands still for its whole rest, so its place must be exactly the same.
  RunFor(bull.maxChargeCoolTime - 0.1f);
  EXPECT_EQ(bull.ePosition, end);
  ASSERT_TRUE(reaches(MonsterChargerState::readyForCharge, 1));

  // The hero leaves the range during the wind-up. The bull gives up the charge and walks after
  // him, which the growing y shows.
  MoveHero({0, 12});
  EXPECT_FALSE(reaches(MonsterChargerState::charging, 1));
  EXPECT_GT(bull.ePosition.y, end.y + 0.2f);
}

TEST_F(MonsterTest, AChargeThatStartsOnTheHeroEnds) {
  // Standing on the hero, the bull has no direction to charge in. The state must still end, or the
  // bull would be stuck in it.
  auto& bull = Spawn<Monster_Charger>(kBull, Hero().ePosition);
  bull.fsm->ChangeState(MonsterChargerState::charging);
  Step();
  EXPECT_EQ(bull.monsterChargerState, MonsterChargerState::follow);
}

TEST_F(MonsterTest, AMotherSplitsWhenHitEvenOutOfViewButNotAtKillAll) {
  auto& mother = Spawn<Monster_Mother>(kBloater, {30, 0});
  mother.breakAbleItemConfig->monsterExballProbability = 100;
  Step();
  // Out of view is a precondition here: splitting must not depend on the monster being drawn.
  ASSERT_FALSE(mother.currentInView);
  Kill(mother);
  EXPECT_TRUE(RunUntil([&] { return !mother.node().IsActive(); }, 0.5f));
  EXPECT_EQ(Kills(), 1);
  // The drop was set to certain, but the mother leaves children in place of an item.
  EXPECT_TRUE(InPlay<ItemBase>().empty());
  EXPECT_EQ(std::ranges::count(InPlay<MonsterBase>(), kBloatling, &MonsterBase::id), mother.childNum);

  Spawn(kBloater, {10, 0});
  // The new spawn reuses the mother's object, so its state must be back at follow.
  EXPECT_EQ(mother.monsterMotherState, MonsterMotherState::follow);
  KillAll();
  RunFor(1);
  EXPECT_TRUE(InPlay<MonsterBase>().empty());
}

TEST_F(MonsterTest, GunKindsFireAfterTheirWindUpWhileTheHeroIsInRange) {
  for (const int id : {kCyclops, kHydrant, kSnail}) {
    SCOPED_TRACE(id);
    // Both sorts of shot are counted, since some gun kinds fire bullets and others poison.
    const auto shots = [] { return InPlay<MonsterBullet>().size() + InPlay<MonsterToxin>().size(); };
    Hero().nowlife = kHeroLife;
    auto& gunner = SpawnStanding<GunMonster>(id, {20, 0});
    RunFor(1);
    EXPECT_EQ(gunner.monsterShooterState, MonsterShooterState::follow);

    gunner.SetEPosition({6, 6});
    // The wind-up ends between 0.75 and 0.9 seconds. Before that nothing is fired and the tint is
    // the only sign of it.
    RunFor(0.75f);
    EXPECT_EQ(shots(), 0u);
    EXPECT_LT(gunner.mSkeletonAnimation->color.r, 0.5f);
    RunFor(0.15f);
    EXPECT_EQ(shots(), gunner.shooterGun->shootPoints.size());
    ASSERT_TRUE(RunUntil([] { return LifeLost() > 0; }, 2));
    EXPECT_FLOAT_EQ(LifeLost(), gunner.AttackValueNow);
    EXPECT_EQ(gunner.mSkeletonAnimation->color, kWhite);

    gunner.SetEPosition({20, 0});
    Step();
    // Shots in flight run out and no new ones follow, since the hero is out of range again.
    EXPECT_TRUE(RunUntil([&] { return shots() == 0; }));
    EXPECT_EQ(gunner.monsterShooterState, MonsterShooterState::follow);
    KillAll();
    RunFor(0.5f);
  }
}

TEST_F(MonsterTest, AGunKindKilledInItsWindUpFiresNothing) {
  MonsterBase& cyclops = SpawnStanding(kCyclops, {8, 0});
  // Still within the wind-up, so the tint is on and the shot is due shortly after the kill.
  RunFor(0.7f);
  Kill(cyclops);
  EXPECT_FALSE(RunUntil([] { return !InPlay<MonsterBullet>().empty(); }, 1));
  // The tint must not come back with a monster taken from the pool.
  EXPECT_EQ(Spawn(kCyclops, {20, 0}).mSkeletonAnimation->color, kWhite);
}

TEST_F(MonsterTest, ALaserHitsOnceAFiringAndMissesAHeroWhoStepsAsideWhileItHoldsStill) {
  auto& watcher = Spawn<Monster_LasterShooter>(kWatcher, {0, 10});
  RunFor(watcher.aimShootTime + watcher.readyWaitTime - 0.1f);
  EXPECT_EQ(LifeLost(), 0);
  // Reaches 0.6 seconds beyond the moment of firing, where a laser that hurt on each frame would
  // have cost far more than one hit.
  RunFor(0.7f);
  EXPECT_FLOAT_EQ(LifeLost(), watcher.AttackValueNow);

  RunFor(watcher.aimShootTime + 0.2f);
  // The aiming is over and the laser holds its line, so 2 units to the side are enough.
  MoveHero({2, 0});
  RunFor(watcher.readyWaitTime + 0.5f);
  EXPECT_FLOAT_EQ(LifeLost(), watcher.AttackValueNow);
}

TEST_F(MonsterTest, ALaserShooterMindsItsDistanceOnlyAfterAFiring) {
  using State = Monster_LasterShooterState;
  // Starts nearer than runAwayDis, but the loss checked below shows that it fires before it backs
  // off.
  auto& watcher = Spawn<Monster_LasterShooter>(kWatcher, {4, 0});
  ASSERT_TRUE(RunUntil([&] { return watcher.lasterShooterState == State::runAway; }));
  EXPECT_GT(LifeLost(), 0);
  EXPECT_FALSE(watcher.laster->LasterSelf->IsActive());

  ASSERT_TRUE(RunUntil([&] { return watcher.lasterShooterState == State::aimAndShoot; }));
  EXPECT_NEAR(watcher.ePosition.x, watcher.runAwayDis, 0.2f);
  MoveHero({-10, 0});
  RunFor(1);
  // The hero has moved far away, but the distance is not looked at again until this firing is
  // over.
  EXPECT_EQ(watcher.lasterShooterState, State::aimAndShoot);
  EXPECT_TRUE(RunUntil([&] { return watcher.lasterShooterState == State::follow; }));
}

TEST_F(MonsterTest, ADyingLaserShooterDoesNotFire) {
  for (const bool byHit : {true, false}) {
    auto& watcher = Spawn<Monster_LasterShooter>(kWatcher, {10, 0});
    // Stops 0.1 seconds before the shot, when only the death can still prevent it.
    RunFor(watcher.aimShootTime + watcher.readyWaitTime - 0.1f);
    byHit ? void(Kill(watcher)) : KillAll();
    EXPECT_FALSE(watcher.laster->LasterSelf->IsActive());
    RunFor(1);
    EXPECT_EQ(LifeLost(), 0);
  }
}

TEST_F(MonsterTest, ABoomerKilledByAHitLeavesAPuddleThatHurtsAtIntervals) {
  Spawn(kPuffball, {10, 0});
  KillAll();
  EXPECT_TRUE(InPlay<MonsterToxin>().empty());

  auto& boomer = Spawn<Monster_Toxin_Boomer>(kPuffball, {0, 0.5f});
  Kill(boomer);
  const MonsterToxin& puddle = *InPlay<MonsterToxin>().at(0);
  RunFor(puddle.attackCoolTimeMax * 1.5f);
  EXPECT_FLOAT_EQ(LifeLost(), 2 * boomer.AttackValueNow);
  // Together with the time already run, this ends 0.1 seconds before toxinTime. The next 0.2
  // seconds carry it past the end.
  RunFor(static_cast<float>(boomer.toxinTime) - puddle.attackCoolTimeMax * 1.5f - 0.1f);
  EXPECT_TRUE(puddle.node().IsActive());
  RunFor(0.2f);
  EXPECT_FALSE(puddle.node().IsActive());
}

TEST_F(MonsterTest, TheBoomersDyingStateIsOutsideItsMachineAndGoesOutWithItsClip) {
  auto& boomer = Spawn<Monster_Toxin_Boomer>(kPuffball, {10, 0});
  // The machine does not take up this state and stays in follow, which is why the dying state is
  // built and started by hand below.
  boomer.fsm->ChangeState(MonsterToxinBoomerState::dead);
  EXPECT_EQ(boomer.monsterMotherState, MonsterToxinBoomerState::follow);

  Monster_Toxin_Boomer_Dead dying(boomer);
  dying.OnStart();
  EXPECT_EQ(InPlay<MonsterToxin>().size(), 1u);
  const Playback& clip = boomer.mSkeletonAnimation->Current(0);
  // The monster goes back when its clip ends, and a looping clip would never end.
  ASSERT_FALSE(clip.IsLooping());
  RunFor(0.1f);
  EXPECT_TRUE(boomer.node().IsActive());
  EXPECT_TRUE(RunUntil([&] { return !boomer.node().IsActive(); }, clip.Duration()));
  EXPECT_EQ(&Spawn<Monster_Toxin_Boomer>(kPuffball, {10, 0}), &boomer) << "back in its pool";
}

TEST_F(MonsterTest, AThrowerDripsAlwaysDropsAndOutlastsItsTrail) {
  auto& monkey = Spawn<Monster_Toxin_Thrower>(kMonkey, {25, 0});
  // Even a chance of zero must give one item, because this kind always drops.
  monkey.breakAbleItemConfig->monsterExballProbability = 0;
  RunFor(monkey.fogBrithTime + 0.2f);
  // One puddle falls at the start and a second after fogBrithTime.
  EXPECT_EQ(InPlay<MonsterToxin>().size(), 2u);

  Kill(monkey);
  EXPECT_EQ(InPlay<ItemBase>().size(), 1u);
  RunFor(0.5f);
  // An ordinary monster is gone after half a second. This one stays until its trail has had time
  // to fade.
  EXPECT_TRUE(monkey.node().IsActive());
  RunFor(monkey.trail->seconds);
  EXPECT_FALSE(monkey.node().IsActive());
}

TEST_F(MonsterTest, KillAllTakesBackShotsAndPoisonAtOnce) {
  MonsterBullet::Fire({10, 0}, {-1, 0}, 5, 10, MonsterBulletType::spike);
  Node& place = Node::Create("Place");
  place.SetPosition({10, 0});
  MonsterToxin& toxin = MonsterToxin::TakeAt(place);
  toxin.SetData(5, 0, 1, ToxinType::flyToxin);
  ASSERT_TRUE(toxin.toxinBoom->IsActive());

  KillAll();
  EXPECT_TRUE(InPlay<MonsterBullet>().empty());
  EXPECT_TRUE(InPlay<MonsterToxin>().empty());
  // Looks at the effect's own flag, which must be off so that the effect does not show when the
  // toxin is taken again.
  EXPECT_FALSE(toxin.toxinBoom->IsActiveSelf());
}

TEST_F(MonsterTest, TheSimpleGunRebuildsItsFanAroundItsAxis) {
  auto& gun = Node::Create("Gun").Add<GMonsterGun>();
  gun.node().SetPosition({10, 0});
  gun.GunPointParent = &gun.node();
  gun.shootPointsSpaceRotate = 20;
  gun.SetData(5);
  // The second call replaces the five points, so three bullets fly and not eight.
  gun.SetData(3);
  gun.Shoot(1, 10);

  std::vector<float> angles;
  for (const MonsterBullet* bullet : InPlay<MonsterBullet>())
    angles.push_back(std::round(bullet->node().Rotation()));
  // The fan is centred on the gun's axis: three points 20 degrees apart lie at -20, 0 and 20,
  // while five would reach from -40 to 40.
  EXPECT_THAT(angles, testing::UnorderedElementsAre(-20, 0, 20));
}
