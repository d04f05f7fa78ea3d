/*
 * Drives each boss through simulated frames and checks its skill order, the damage it deals, and
 * what is left of its attacks after death or pooling. Tests usually take a boss through EnterIdle,
 * which stops its walking and puts its skills on a 1000 second cooldown, then force one state
 * through the fsm so that the chosen skill acts alone. The order tests go through StatesAtLife
 * instead, which makes the skills ready once and records the states passed. Time moves on only in
 * calls that step frames, so checks in a row see the same moment.
 */
#include "engine/physics/collider.h"
#include "monsters/boss_test.h"
#include "monsters/bosses/laser_mesh.h"
#include "monsters/bosses/monster_toxin_pw.h"
#include "monsters/bosses/poison_sphere.h"
#include "monsters/bosses/skill_obj_thump.h"
#include "monsters/projectiles/laster.h"
#include "monsters/projectiles/monster_shooter_gun.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// With a distance of 0 this becomes a test for being near the centre point itself.
MATCHER_P2(IsAtDistance, center, distance, "") { return std::abs(Distance(arg, center) - distance) < 0.3f; }

}  // namespace

TEST_F(BossTest, TheOgreTakesItsSkillsInOrder) {
  auto& ogre = EnterIdle<Boss_ChargeShooter>(Table().chargeShooterData, {0, 12});
  const int threshold = ogre.BossSkill.aroundFire.bossBloodPercent;
  // One percent above the threshold the ring attack must be absent, and one percent below it must
  // close the round. The same ogre can serve twice because StatesAtLife resets the cooldowns
  // itself.
  EXPECT_EQ(StatesAtLife(ogre, threshold + 1), (Names{"readyForCharge", "charging", "continuousFire"}));
  EXPECT_EQ(StatesAtLife(ogre, threshold - 1),
            (Names{"readyForCharge", "charging", "continuousFire", "aroundFire"}));
}

TEST_F(BossTest, AimedVolleysHitAHeroWhoStandsStill) {
  const auto check = [&](auto& boss, auto state, const Skill_NormalFire& skill,
                         const Monster_ShooterGun& gun) {
    // Three places about 11 units from the hero, on two axes and a diagonal, so aiming that works
    // along one axis alone would miss.
    for (const Vec2 place : {Vec2(11, 0), Vec2(0, -11), Vec2(-8, 8)}) {
      boss.SetEPosition(place);
      // Life is refilled for each place, since the loss would otherwise add up over the volleys.
      Hero().nowlife = kHeroLife;
      boss.fsm->ChangeState(state);
      EXPECT_THAT(InPlay<MonsterBullet>(), SizeIs(gun.shootPoints.size()));
      RunFor(5);
      // The loss is one bullet's damage, not one per shoot point: only a single bullet of the
      // volley may strike a hero who stands still.
      EXPECT_FLOAT_EQ(LifeLost(), skill.ButtleAttackValue);
    }
    // Clears the first boss and its bullets, which would otherwise be counted with the next boss's
    // volley.
    KillAll();
  };
  auto& ogre = EnterIdle<Boss_ChargeShooter>(Table().chargeShooterData, {0, 12});
  check(ogre, Boss_ChargeShooterEnum::continuousFire, ogre.BossSkill.continuousFire, *ogre.shooterGun_Three);
  auto& golem = EnterIdle<Boss_Golem>(Table().golemData, {0, 12});
  check(golem, Boss_GolemEnum::shoot, golem.BossSkill.shoot, *golem.shooterGun);
}

TEST_F(BossTest, TheOgresRingFliesEveryWay) {
  auto& ogre = EnterIdle<Boss_ChargeShooter>(Table().chargeShooterData, {0, 12});
  ogre.fsm->ChangeState(Boss_ChargeShooterEnum::aroundFire);
  // The count has to be asserted first, because an empty list would also give a zero sum below.
  ASSERT_THAT(InPlay<MonsterBullet>(), SizeIs(ogre.shooterGun_Around->shootPoints.size()));
  Vec2 sum(0);
  // Evenly spread directions cancel out: with four bullets, right, up, left and down add up to
  // zero, while losing one of them would leave a sum of length 1.
  for (const MonsterBullet* bullet : InPlay<MonsterBullet>()) sum += bullet->node().Right();
  EXPECT_LT(Length(sum), 0.01f);
}

TEST_F(BossTest, TheGolemTakesItsSkillsInOrder) {
  auto& golem = EnterIdle<Boss_Golem>(Table().golemData, {0, 12});
  const int threshold = golem.BossSkill.shield.bossBloodPercent;
  EXPECT_EQ(StatesAtLife(golem, threshold + 1),
            (Names{"shoot", "thumpReady", "thumping", "chargeReady", "charging"}));
  // The shield starts at the threshold itself, not just below it, so the boundary value is tested
  // here.
  EXPECT_EQ(StatesAtLife(golem, threshold),
            (Names{"shoot", "shield", "thumpReady", "thumping", "chargeReady", "charging"}));
}

TEST_F(BossTest, TheGolemsShieldCutsHitsForItsTime) {
  auto& golem = EnterIdle<Boss_Golem>(Table().golemData, {0, 12});
  const Skill_Shield& shield = golem.BossSkill.shield;
  const auto lossFromAHit = [&] {
    const float before = golem.blood;
    // A hit of 100 makes points and percent the same number: a reduction of 30 percent would leave
    // a loss of 70.
    Hit(golem, 100);
    return before - golem.blood;
  };
  golem.fsm->ChangeState(Boss_GolemEnum::shield);
  RunFor(shield.shieldTime - 0.1f);
  EXPECT_TRUE(golem.shieldObj->IsActive());
  EXPECT_NEAR(lossFromAHit(), 100 - shield.damageReductionPerecent, 0.01f);
  // Goes from 0.1 seconds before the shield's end to 0.1 seconds after it.
  RunFor(0.2f);
  EXPECT_FALSE(golem.shieldObj->IsActive());
  EXPECT_NEAR(lossFromAHit(), 100, 0.01f);
}

TEST_F(BossTest, TheThumpStrikesOnceWhenItsAreaIsFullAndOnlyInsideTheOutline) {
  auto& golem = EnterIdle<Boss_Golem>(Table().golemData, Vec2(0));
  const SkillObj_Thump& area = *golem.skillNorHitObj;
  // The golem stands at the origin, so these are distances from it. A hero 6.5 away is struck and
  // one 7.2 away is not, to the right, below and above alike.
  const struct {
    Vec2 hero;
    bool isHit;
  } cases[] = {{{6.5f, 0}, true},  {{0, -6.5f}, true},  {{0, 6.5f}, true},
               {{7.2f, 0}, false}, {{0, -7.2f}, false}, {{0, 7.2f}, false}};
  for (const auto& [hero, isHit] : cases) {
    MoveHero(hero);
    Hero().nowlife = kHeroLife;
    golem.fsm->ChangeState(Boss_GolemEnum::thumpReady);
    // The hint sprite grows as the wind-up fills. Stopping at 0.95 catches the last moments before
    // the strike, when the hero must still be unhurt.
    ASSERT_TRUE(RunUntil([&] { return area.hitSizeHintSprite->LocalScale().x > 0.95f; }, 3));
    EXPECT_EQ(LifeLost(), 0);
    ASSERT_TRUE(RunUntil([&] { return golem.nowState == Boss_GolemEnum::follow; }, 1));
    // Checked only after the golem is back in follow, so a second strike within the same thump
    // would show as double damage.
    EXPECT_EQ(LifeLost(), isHit ? golem.BossSkill.thump.attackValue : 0) << hero.x << " " << hero.y;
    EXPECT_FALSE(area.node().IsActive());
  }
}

TEST_F(BossTest, AGolemKilledAroundItsStrikeHurtsNeitherThenNorInItsNextWindUp) {
  for (const bool hasStruck : {false, true}) {
    auto& golem = EnterIdle<Boss_Golem>(Table().golemData, {0, 5});
    golem.fsm->ChangeState(Boss_GolemEnum::thumpReady);
    // Takes the hero 25 units from the golem, so that the strike of the second pass misses and any
    // later loss comes from something left over.
    MoveHero({0, -20});
    ASSERT_TRUE(RunUntil([&] { return golem.skillNorHitObj->hitSizeHintSprite->LocalScale().x > 0.95f; }, 3));
    if (hasStruck) golem.fsm->ChangeState(Boss_GolemEnum::thumping);
    MoveHero(Vec2(0));
    // Kills the golem and gets the same object back from the pool, which is what lets a leftover
    // strike or timer show itself.
    Reuse(golem, Table().golemData);
    // Reuse brings it in 12 units away. At 5 units the hero is within the thump's reach, so a hit
    // area left on would hurt him.
    golem.SetEPosition({0, 5});
    golem.fsm->ChangeState(Boss_GolemEnum::thumpReady);
    RunFor(0.5f);
    EXPECT_EQ(LifeLost(), 0);
    KillAll();
  }
}

TEST_F(BossTest, TheOctopusTakesItsSkillsInOrder) {
  auto& octopus = EnterIdle<Boss_OctopusLaser>(Table().octopusLaserData, {0, 12});
  // No life threshold is involved: the whole list, summoning included, already appears at full
  // life.
  EXPECT_EQ(StatesAtLife(octopus, 100),
            (Names{"lasterShoot", "staticForce", "summonLaser", "chargeReady", "charging"}));
}

TEST_F(BossTest, TheMeshStaysWhereItFellAndCanBeSteppedOutOf) {
  auto& octopus = EnterIdle<Boss_OctopusLaser>(Table().octopusLaserData, {0, 20});
  const Skill_LaserShoot& skill = octopus.BossSkill.laserShoot;
  const LaserMesh& mesh = *octopus.laserMesh;
  // The dodge goes first because life is not refilled between passes, so the second pass must
  // start with no loss. It also starts from the hero's new place.
  for (const bool dodges : {true, false}) {
    const Vec2 fallsOn = Hero().ePosition;
    octopus.fsm->ChangeState(Boss_OctopusLaserEnum::lasterShoot);
    // Moving the octopus after the cast shows that the mesh does not ride along with it, although
    // it is the octopus's child again afterwards.
    octopus.SetEPosition(octopus.ePosition + Vec2(3, 0));
    // Stops 0.1 seconds before the lasers fire, the last chance to step out.
    RunFor(skill.laserAimTime + skill.waitTime - 0.1f);
    EXPECT_LT(Distance(mesh.node().Position(), fallsOn), 0.01f);
    EXPECT_EQ(LifeLost(), 0);
    if (dodges) MoveHero(fallsOn + Vec2(3, 0));
    RunFor(0.8f);
    EXPECT_EQ(LifeLost(), dodges ? 0 : 2 * skill.attackValue);  // two lasers cross in the middle
    EXPECT_THAT(InPlay<LasterAttackCheck>(), IsEmpty());
    EXPECT_EQ(mesh.node().Parent(), &octopus.node());
  }
}

TEST_F(BossTest, TheStaticFieldSlowsForItsTimeAndIsFollowedByARing) {
  auto& octopus = EnterIdle<Boss_OctopusLaser>(Table().octopusLaserData, {0, 20});
  auto& skills = octopus.BossSkill;
  skills.staticForce.slowDownTime = 3;
  // Seven does not divide 360, which makes the rounding of the angle step visible in the last
  // check.
  skills.summonLaster.summonNum = 7;
  octopus.fsm->ChangeState(Boss_OctopusLaserEnum::staticForce);
  RunFor(2.1f);
  // The percentage is the speed that remains, not the part taken away: 40 would leave the hero at
  // 0.4 of his speed.
  EXPECT_FLOAT_EQ(Hero().speedMul, skills.staticForce.slowDownPerecent * 0.01f);

  // Summoned runs 1.1 seconds itself, which brings the total to 3.2 and past the 3 second slow.
  // The speed check below depends on this call coming first.
  const std::vector<Vec2> ring = Summoned(skills.summonLaster.ID);
  EXPECT_EQ(Hero().speedMul, 1);
  EXPECT_THAT(ring, SizeIs(7));
  EXPECT_THAT(ring, testing::Each(IsAtDistance(octopus.ePosition, 10)));
  // The step is 360 / 7 cut to 51 degrees, so the last monster stands at 306. An exact step would
  // put it at about 308.6, some 0.45 units away and outside the matcher's 0.3.
  EXPECT_THAT(ring, testing::Contains(IsAtDistance(octopus.ePosition + DirectionAt(6 * 51) * 10.0f, 0)));
}

TEST_F(BossTest, TheWizardTakesItsSkillsInOrder) {
  auto& wizard = EnterIdle<Boss_PoisonWizard>(Table().poisonWizardData, {0, 12});
  const int threshold = wizard.BossSkill.throwPoison.bossBloodPercent;
  EXPECT_EQ(StatesAtLife(wizard, threshold + 1),
            (Names{"poisonSphereBack", "summonMonster", "readyForCharge", "charging"}));
  // The throw joins in the middle of the round, between the summoning and the charge.
  EXPECT_EQ(StatesAtLife(wizard, threshold - 1),
            (Names{"poisonSphereBack", "summonMonster", "throwPoison", "readyForCharge", "charging"}));
}

TEST_F(BossTest, SpheresGoOutCircleClockwiseAndComeBackAndANewRingRestartsThem) {
  auto& wizard = EnterIdle<Boss_PoisonWizard>(Table().poisonWizardData, {0, 20});
  const Skill_PoisonSphereBack& skill = wizard.BossSkill.poisonSphereBack;
  // The spheres start 1 unit from the wizard, so a radius of 5 at a backSpeed of 4 would take 1
  // second.
  const float flightOut = (skill.radius - 1) / skill.backSpeed;
  const Node& first = wizard.poisonSpheres[0]->node();
  // The second ring begins while the first is still circling. The count must not double, and the
  // angle must be measured from a fresh start.
  for (int ring = 0; ring < 2; ++ring) {
    wizard.fsm->ChangeState(Boss_PoisonWizardEnum::poisonSphereBack);
    EXPECT_THAT(InPlay<PoisonSphere>(), SizeIs(skill.summonNum));
    RunFor(flightOut + 1);
    EXPECT_THAT(first.Position(), IsAtDistance(wizard.ePosition, skill.radius));
    // One second of circling turns the sphere by 5 * rotateSpeed / radius radians, negative
    // because it goes clockwise. The 3 degrees allow for whole frames.
    EXPECT_NEAR(AngleOf(first.LocalPosition()), -Degrees(5 * skill.rotateSpeed / skill.radius), 3);
  }
  // With the second already spent circling, this ends 0.2 seconds before the spheres turn back.
  RunFor(skill.rotateTime - 1.2f);
  EXPECT_GT(Length(first.LocalPosition()), skill.radius);

  MoveHero(first.Position() - Vec2(0, 1));
  // Covers the last 0.2 seconds of circling and the flight home, with 0.4 seconds to spare.
  RunFor(flightOut + 0.6f);
  EXPECT_EQ(LifeLost(), skill.attackValue);
  EXPECT_THAT(InPlay<PoisonSphere>(), IsEmpty());
}

TEST_F(BossTest, TheWizardSummonsOnAlternateSidesOfTheHero) {
  auto& wizard = EnterIdle<Boss_PoisonWizard>(Table().poisonWizardData, {0, 20});
  // An entry with a count of zero must summon nothing, and an odd count shows which side comes
  // first.
  wizard.BossSkill.summonMonster.iD_NumList = {{kBee, 0}, {kGoblin, 3}};
  wizard.fsm->ChangeState(Boss_PoisonWizardEnum::summonMonster);
  const std::vector<Vec2> places = Summoned(kGoblin);
  const auto countAround = [&](int x) {
    return std::ranges::count_if(places, [&](Vec2 place) { return Distance(place, Vec2(x, 0)) < 3; });
  };
  // Three goblins go right, left, right, so the positive side gets two.
  EXPECT_EQ(countAround(wizard.BossSkill.summonMonster.dis_LR), 2);
  EXPECT_EQ(countAround(-wizard.BossSkill.summonMonster.dis_LR), 1);
  EXPECT_THAT(Summoned(kBee), IsEmpty());
}

TEST_F(BossTest, GlobsLandInARingHurtAtIntervalsAndStartCleanWhenReused) {
  auto& wizard = EnterIdle<Boss_PoisonWizard>(Table().poisonWizardData, {-10, 1});
  const Skill_ThrowPoison& skill = wizard.BossSkill.throwPoison;
  wizard.fsm->ChangeState(Boss_PoisonWizardEnum::throwPoison);
  // The pointers are kept because the same globs are followed from flight to landing.
  const std::vector<MonsterToxin_PW*> globs = InPlay<MonsterToxin_PW>();
  ASSERT_THAT(globs, SizeIs(skill.throwNum));
  RunFor(0.5f);
  for (const MonsterToxin_PW* glob : globs) {
    EXPECT_TRUE(glob->landingMark->IsActive());
    EXPECT_LT(Distance(glob->landingMark->Position(), glob->aim), 0.01f);
  }
  // Waits for the first glob only, yet the loop below checks them all, so they have to land
  // together.
  ASSERT_TRUE(RunUntil([&] { return globs[0]->toxinBoom->IsActive(); }));
  for (const MonsterToxin_PW* glob : globs) {
    EXPECT_LT(Distance(glob->node().Position(), glob->aim), 1);
    EXPECT_FALSE(glob->landingMark->IsActive());
  }
  // One and a half intervals hold two hits, one at the start and one after a full interval. The
  // loss is the same however many globs landed.
  RunFor(globs[0]->attackCoolTimeMax * 1.5f);
  EXPECT_FLOAT_EQ(LifeLost(), 2 * skill.ToxinValue);

  KillAll();
  EXPECT_THAT(InPlay<MonsterToxin_PW>(), IsEmpty());
  EnterIdle<Boss_PoisonWizard>(Table().poisonWizardData, {0, 20})
      .fsm->ChangeState(Boss_PoisonWizardEnum::throwPoison);
  // These globs may come from the pool after being recalled while hurting, so the burst and the
  // collider must be off during the new flight.
  for (const MonsterToxin_PW* glob : InPlay<MonsterToxin_PW>()) {
    EXPECT_FALSE(glob->toxinBoom->IsActive() || glob->toxinCollider->IsEnabled());
  }
  RunFor(10 / skill.flySpeed + 5.1f);
  EXPECT_THAT(InPlay<MonsterToxin_PW>(), IsEmpty());
}

TEST_F(BossTest, TheRobotTakesItsSkillsInOrder) {
  auto& robot = EnterIdle<Boss_SummonLaser>(Table().summonLaserData, {0, 12});
  // No distance is below zero, so the robot never retreats and its walking cannot disturb the
  // order.
  robot.runAwayDis = 0;
  const int threshold = robot.BossSkill.AroundSummonMonster.bossBloodPercent;
  EXPECT_EQ(StatesAtLife(robot, threshold + 1), (Names{"aimAndShoot", "readyForCharge", "charging"}));
  EXPECT_EQ(StatesAtLife(robot, threshold - 1),
            (Names{"aroundSummonMonster", "aimAndShoot", "readyForCharge", "charging"}));
}

TEST_F(BossTest, TheRobotKeepsItsDistanceAndCoversItsRetreat) {
  auto& robot = EnterIdle<Boss_SummonLaser>(Table().summonLaserData, {15, 0});
  // EnterIdle set the speed to zero, and this test needs the robot to walk.
  robot.MoveSpeedNow = 5;
  RunFor(3);
  EXPECT_NEAR(robot.dis, robot.followDis, 0.1f);

  robot.SetEPosition({5, 0});
  RunFor(2);
  EXPECT_NEAR(robot.dis, robot.runAwayDis, 0.1f);
  // Backing away is part of the follow state, not a state of its own.
  EXPECT_EQ(robot.nowState, Boss_SummonLaserEnum::follow);

  Skill_SummonNorMonster& cover = robot.BossSkill.SummonNorMonster;
  cover.ResetCoolTime_Zero();
  // Being ready is not enough: at its proper distance the robot does not call for cover.
  EXPECT_THAT(Summoned(cover.ID), IsEmpty());
  robot.SetEPosition({5, 0});
  // Two frames are enough for the summoning to start once the hero is too near. Summoned then
  // waits for the markers to go.
  Step(2);
  EXPECT_THAT(Summoned(cover.ID), SizeIs(cover.summonNum));
}

TEST_F(BossTest, TheRobotOpensWithOneLaserThatCanBeSteppedOutOf) {
  for (const bool dodges : {true, false}) {
    // Uses Enter, not EnterIdle, because the opening shot depends on the cooldowns the robot comes
    // with.
    auto& robot = Enter<Boss_SummonLaser>(Table().summonLaserData, Hero().ePosition + Vec2(0, 12));
    const Skill_Laster& skill = robot.BossSkill.aimAndShoot;
    RunFor(skill.laserAimTime + 0.2f);
    ASSERT_EQ(robot.nowState, Boss_SummonLaserEnum::aimAndShoot);
    // The aim time is over by now, so a sidestep helps only if the laser has stopped following the
    // hero.
    if (dodges) MoveHero({3, 0});
    RunFor(skill.laserWaitTime + 0.5f);
    EXPECT_EQ(LifeLost(), dodges ? 0 : skill.attackValue);
    EXPECT_THAT(InPlay<LasterAttackCheck>(), IsEmpty());
    EXPECT_GT(skill.coolTimer, 0);
    KillAll();
  }
}

TEST_F(BossTest, DeathPutsOutLasersAndSpheresAtOnce) {
  for (const bool byHit : {true, false}) {
    auto& robot = EnterIdle<Boss_SummonLaser>(Table().summonLaserData, {0, 20});
    auto& octopus = EnterIdle<Boss_OctopusLaser>(Table().octopusLaserData, {20, 0});
    auto& wizard = EnterIdle<Boss_PoisonWizard>(Table().poisonWizardData, {-20, 0});
    robot.fsm->ChangeState(Boss_SummonLaserEnum::aimAndShoot);
    octopus.fsm->ChangeState(Boss_OctopusLaserEnum::lasterShoot);
    wizard.fsm->ChangeState(Boss_PoisonWizardEnum::poisonSphereBack);
    RunFor(1);
    // Kill returns a value and KillAll does not, so the cast gives both branches the same type.
    for (MonsterBase* boss : InPlay<MonsterBase>()) byHit ? void(Kill(*boss)) : KillAll();

    // No frame runs between the deaths and these checks, so the attacks have to vanish within the
    // killing call.
    EXPECT_THAT(InPlay<LasterAttackCheck>(), IsEmpty());
    EXPECT_THAT(InPlay<PoisonSphere>(), IsEmpty());
    EXPECT_EQ(octopus.laserMesh->node().Parent(), &octopus.node());
    // Gives a shot that was still pending the time to go off and be noticed.
    RunFor(3);
    EXPECT_EQ(LifeLost(), 0);
  }
}
