/*
 * Follows thrown weapons from the throw to their end: flight paths, hit caps, phases and pauses,
 * and what stays behind in pooled objects. Tests of timing give the hero a working weapon and let
 * it throw on its own. Tests of a single flight take a disabled weapon from Idle and pass it to
 * Throw, so nothing else is in the air. The thrown object takes its attack from that weapon, which
 * therefore has to be in a slot first. Changes to Levels() must come before the weapon is given.
 */
#include "battle/player/player_cam_controller.h"
#include "engine/graphics/camera.h"
#include "weapons/thrown/drill.h"
#include "weapons/thrown/fire_bottle.h"
#include "weapons/weapon_eff_helper.h"
#include "weapons/weapon_test.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class ThrownTest : public WeaponTest {
 protected:
  // A weapon that throws nothing by itself.
  WeaponBase& Idle(WeaponType type) {
    WeaponBase& weapon = Give(type);
    weapon.SetWeaponEnable(false);
    return weapon;
  }

  static ThrowBaseObj& Throw(WeaponBase& weapon, ThrowType type, Vec2 direction, Vec2 offset = Vec2(0)) {
    return *ThrowController::Instance()->Throw(weapon, type, direction, Hero().eBodyCenterPostion + offset);
  }

  // Measured from the point of the throw, so a test need not know where the hero stood.
  static Vec2 Flown(const ThrowBaseObj& thrown) { return thrown.node().Position() - thrown.throwPos; }
};

TEST_F(ThrownTest, AKnifeFliesTheWayTheHeroWalksAndStopsAtItsHitCap) {
  Levels().Knift.targetConfig[0].kniftCount = 1;
  // Both numbers are set so that one knife meets three monsters and may hit two; it is gone before
  // the one at ten units.
  Levels().Knift.targetConfig[0].strikeCount = 2;
  // The knives follow this direction, so it must point down to the row before the weapon starts
  // throwing.
  Hero().eWalkDir = {0, -1};
  const MonsterBase* row[] = {&Dummy({0, -4}), &Dummy({0, -7}), &Dummy({0, -10})};
  const float attack = Give(WeaponType::Knift).currentAttack;
  RunFor(0.5f);
  EXPECT_THAT((std::vector{HitsOn(*row[0], attack), HitsOn(*row[1], attack), HitsOn(*row[2], attack)}),
              ElementsAre(1, 1, 0));
  EXPECT_THAT(Flying(ThrowType::Knift), SizeIs(0));
}

TEST_F(ThrownTest, AKnifeRestoredAtTheTopLevelHasOneStreamLikeOneRaisedInPlay) {
  Give(WeaponType::Knift, 5);
  RunFor(1);
  const size_t restored = Flying(ThrowType::Knift).size();

  ClearField();
  Give(WeaponType::Knift);
  // Lets the level 0 timing get under way first, so that a stream which survived the upgrade would
  // show up in the count.
  RunFor(0.5f);
  // Removes the knives of level 0, leaving only those thrown after the upgrade to be counted.
  ThrowController::Instance()->ForceRecycle();
  Slots().UpGradeWeapon(WeaponType::Knift, 5);
  RunFor(1);
  EXPECT_THAT(Flying(ThrowType::Knift), SizeIs(restored));
  // The same count twice could still be wrong twice, so it is also held against the expected rate
  // of 2 / 0.08 = 25 in one second.
  EXPECT_NEAR(restored, 2 / 0.08f, 2);

  EndWave();
  // Time has to pass here: a stream that was not stopped with the wave would throw new knives.
  RunFor(0.5f);
  EXPECT_THAT(Flying(ThrowType::Knift), SizeIs(0));
}

TEST_F(ThrownTest, ABoomerangTurnsAtEightUnitsAndHitsOnBothWays) {
  WeaponBase& weapon = Idle(WeaponType::Boomerang);
  const MonsterBase& dummy = Dummy({4, 0});
  const ThrowBaseObj& boomerang = Throw(weapon, ThrowType::Boomerang, {1, 0});
  RunFor(0.5f);
  // Eight units out after half a second and back at the start after a full one, so it passes the
  // dummy at four units twice.
  EXPECT_NEAR(Flown(boomerang).x, 8, 0.01f);
  RunFor(0.5f);
  EXPECT_NEAR(Flown(boomerang).x, 0, 0.01f);
  EXPECT_EQ(HitsOn(dummy, weapon.currentAttack), 2);
  RunFor(3.1f);
  EXPECT_TRUE(boomerang.IsFree());
}

TEST_F(ThrownTest, ABrickRisesFifteenUnitsFlipsAndHitsAtMostFive) {
  WeaponBase& weapon = Idle(WeaponType::Brick);
  const ThrowBaseObj& brick = Throw(weapon, ThrowType::Brick, Rotated({0, 1}, -10));
  RunFor(1.2f);
  // Sideways it moves evenly, 4.408 * 1.2 = 5.29 units, while in the same time it has climbed to
  // its highest point.
  EXPECT_LT(Distance(Flown(brick), {4.408f * 1.2f, 15}), 0.01f);
  Step(2);
  // Two frames past the top the brick must already be head down.
  EXPECT_LT(brick.node().Up().y, -0.99f);

  ThrowController::Instance()->ForceRecycle();
  std::vector<MonsterBase*> column;
  // Seven monsters from 2 up to 12.8 units, all below the height of 15, so only the hit cap can
  // spare two of them.
  for (int i = 0; i < 7; ++i) column.push_back(&Dummy({-6, 2 + 1.8f * i}));
  Throw(weapon, ThrowType::Brick, {0, 1}, {-6, 0});
  RunFor(3);
  int hits = 0;
  for (const MonsterBase* dummy : column) hits += HitsOn(*dummy, weapon.currentAttack);
  EXPECT_EQ(hits, 5);
}

TEST_F(ThrownTest, DrillsStayInViewWhileTheCameraMoves) {
  WeaponBase& weapon = Idle(WeaponType::Drill);
  for (int degrees = 0; degrees < 360; degrees += 15) Throw(weapon, ThrowType::Drill, DirectionAt(degrees));
  const Camera& camera = *PlayerCamController::Instance()->mGameCamera;
  const Vec2 startOfView = camera.View().Center();
  // Shows that the camera really moved. With a view that stood still, staying inside it would
  // prove little.
  float farthest = 0;
  for (const Vec2 way : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, -1), Vec2(0, -1)}) {
    for (int frame = 0; frame < 120; ++frame) {
      // 120 frames of 0.25 make 30 units along an axis, and more on the diagonal, enough to drag
      // the view well away from where the drills were thrown.
      Hero().MoveTo(Hero().ePosition + way * 0.25f);
      Step();
      farthest = std::max(farthest, Distance(camera.View().Center(), startOfView));
      for (const ThrowBaseObj* drill : Flying(ThrowType::Drill)) {
        ASSERT_TRUE(camera.View().Contains(drill->node().Position()));
      }
    }
  }
  EXPECT_GT(farthest, 25);
  // 360 / 15 = 24 drills were thrown, and none may be lost on the way.
  EXPECT_THAT(Flying(ThrowType::Drill), SizeIs(24));
}

TEST_F(ThrownTest, ADrillCanBounceOffTheRectangleAroundTheHero) {
  auto& drill = dynamic_cast<DrillFlyObj&>(Throw(Idle(WeaponType::Drill), ThrowType::Drill, {1, 0}));
  const Vec2 onWall = Hero().ePosition + Vec2(PlayerCamController::Instance()->HalfCameraWidth, 3);
  // Ends one unit short of the wall, so there is no hit; the next segment starts there and crosses
  // it.
  EXPECT_FALSE(drill.TryGetHitInRetangle(onWall - Vec2(2, 0), onWall - Vec2(1, 0)));
  EXPECT_TRUE(drill.TryGetHitInRetangle(onWall - Vec2(1, 0), onWall + Vec2(2, 0)));
  EXPECT_LT(Distance(drill.hitPoint, onWall), 1e-3f);
  // The wall is upright, so only the sideways part of the direction turns round.
  EXPECT_EQ(drill.throwDir, Vec2(-1, 0));
}

TEST_F(ThrownTest, DrillsAndBladesAreOutForThePhaseAndGoneForThePause) {
  for (const auto& [weaponType, thrownType] :
       {std::pair(WeaponType::Drill, ThrowType::Drill), std::pair(WeaponType::Gear, ThrowType::Gear)}) {
    ClearField();
    const WeaponBase& weapon = Give(weaponType);
    // Stops 0.1 s before the phase ends. The next run ends 0.4 s into the pause, and the last one
    // 0.4 s into the following phase.
    RunFor(weapon.attribute_ContinueTimeValue - 0.1f);
    EXPECT_FALSE(Flying(thrownType).empty());
    RunFor(0.5f);
    EXPECT_TRUE(Flying(thrownType).empty());
    RunFor(weapon.attribute_IdleTimeValue);
    EXPECT_FALSE(Flying(thrownType).empty());
  }
}

TEST_F(ThrownTest, TopLevelBladesOrbitForGoodAndReturnAfterARevive) {
  const size_t count = Levels().Gear.targetConfig[5].gearCount;
  Give(WeaponType::Gear, 5);
  // Long enough to show that the top level has no pause in which the blades vanish.
  RunFor(10.5f);
  const std::vector<ThrowBaseObj*> blades = Flying(ThrowType::Gear);
  ASSERT_THAT(blades, SizeIs(count));
  EXPECT_LT(Distance(blades[0]->node().Position() - Hero().ePosition, {-8, 0}), 0.5f);

  EndWave();
  // At this level nothing but the end of the wave takes the blades away, and they must stay away
  // until the next one starts.
  RunFor(1);
  EXPECT_THAT(Flying(ThrowType::Gear), SizeIs(0));
  StartWave();
  Step();
  EXPECT_THAT(Flying(ThrowType::Gear), SizeIs(count));
}

TEST_F(ThrownTest, AGearLevelUpPlacesBladesAtOnceOnlyWhenTheirNumberChanges) {
  // The test rests on these two levels having the same number of blades, so it checks that first.
  ASSERT_EQ(Levels().Gear.targetConfig[1].gearCount, Levels().Gear.targetConfig[2].gearCount);
  const WeaponBase& gear = Give(WeaponType::Gear, 1);
  RunFor(0.5f);
  const Vec2 turned = Flying(ThrowType::Gear).at(0)->throwDir;
  ASSERT_LT(Distance(turned, {-1, 0}), 0.05f);
  Slots().UpGradeWeapon(WeaponType::Gear, 2);
  // Compared exactly: blades placed anew would point up again and lose the quarter turn they have
  // made.
  EXPECT_EQ(Flying(ThrowType::Gear).at(0)->throwDir, turned);

  // Half a second has gone already, so this ends in the pause with no blade out. The upgrade to a
  // new number must bring them back without waiting for the next phase.
  RunFor(gear.attribute_ContinueTimeValue);
  ASSERT_THAT(Flying(ThrowType::Gear), SizeIs(0));
  Slots().UpGradeWeapon(WeaponType::Gear, 3);
  const std::vector<ThrowBaseObj*> blades = Flying(ThrowType::Gear);
  const int count = Levels().Gear.targetConfig[3].gearCount;
  ASSERT_THAT(blades, SizeIs(count));
  for (int i = 0; i < count; ++i) {
    // Blade 0 points up and the others follow counterclockwise. The step is a whole number of
    // degrees, since 360 / count divides integers.
    EXPECT_LT(Distance(blades[i]->throwDir, Rotated({0, 1}, static_cast<float>(360 / count * i))), 1e-4f);
  }
}

TEST_F(ThrownTest, TheForceFieldHurtsOnEntryAndThenOnceASecond) {
  Give(WeaponType::Brick).SetWeaponEnable(false);
  const WeaponBase& field = Give(WeaponType::Shield, 5);
  // The middle of the monster is half a unit outside the field, so the hit depends on its body
  // reaching in.
  const float reach = Levels().Shield.targetConfig[5].radius + 0.5f;
  MonsterBase& left = Dummy({-reach, 0});
  const MonsterBase& right = Dummy({reach, 0});
  const MonsterBase& outside = Dummy({0, reach + 1});
  RunFor(0.9f);
  EXPECT_EQ(HitsOn(left, field.currentAttack), 1);
  // 2.5 s in all: hits on entry, at 1 s and at 2 s make the three expected on the left. The right
  // one stays to 12.5 s and takes 1 + 12 = 13.
  RunFor(1.6f);
  left.SetEPosition({-20, 0});
  RunFor(10);
  EXPECT_EQ(HitsOn(left, field.currentAttack), 3);
  EXPECT_EQ(HitsOn(right, field.currentAttack), 13);
  EXPECT_EQ(DamageTo(outside), 0);
}

TEST_F(ThrownTest, TheForceFieldRestsAndForgetsWhoEnteredInItsLastFrames) {
  const WeaponBase& field = Give(WeaponType::Shield);
  RunFor(field.attribute_ContinueTimeValue - 0.1f);
  std::vector<MonsterBase*> latecomers;
  // One monster enters per frame across the end of the phase, so some come in during the very last
  // frames, whatever the exact frame of the end.
  for (int i = 0; i < 10; ++i) {
    latecomers.push_back(&Dummy(DirectionAt(36 * i) * 3.5f));
    Step();
  }
  EXPECT_GT(DamageTo(*latecomers.front()), 0);
  EXPECT_EQ(DamageTo(*latecomers.back()), 0);

  for (MonsterBase* dummy : latecomers) {
    // Takes them out to four times the distance, where only a field that still remembers them
    // could hurt them.
    dummy->SetEPosition(dummy->ePosition * 4.0f);
    // Damage is counted from full life, so this clears what the early ones took.
    dummy->blood = kDummyLife;
  }
  // Covers the pause and three seconds of the next phase, when a remembered monster would be hit.
  RunFor(field.attribute_IdleTimeValue + 3);
  for (const MonsterBase* dummy : latecomers) EXPECT_EQ(DamageTo(*dummy), 0);
}

TEST_F(ThrownTest, TheForceFieldForgetsAMonsterThatDiedInside) {
  const WeaponBase& field = Give(WeaponType::Shield, 5);
  MonsterBase& dummy = Dummy({2, 0});
  RunFor(1.5f);
  ASSERT_EQ(HitsOn(dummy, field.currentAttack), 2);

  // Its pool hands the same monster out again, far away.
  dummy.SetDeath();
  RunFor(1);
  MonsterBase& again = Dummy({0, 20});
  // Without the same object the test would prove nothing, since only that one could still be on
  // the field's list.
  ASSERT_EQ(&again, &dummy);
  RunFor(3);
  EXPECT_EQ(DamageTo(again), 0);
}

TEST_F(ThrownTest, ThunderStrikesOnlyInViewAndHurtsAllAroundTheSpot) {
  // Thunder picks its targets within this reach. The first monster is two units inside and the
  // second two outside but only four from the first, so it is hurt just by standing near the spot.
  const float reach = PlayerCamController::Instance()->viewSizeRadius - 5;
  const MonsterBase& struck = Dummy({0, reach - 2});
  const MonsterBase& beside = Dummy({0, reach + 2});
  const MonsterBase& away = Dummy({0, -reach - 4});
  const float attack = Give(WeaponType::Thunder, 2).currentAttack;
  RunFor(1);
  // With one monster to choose from, every strike of the volley falls on the same spot.
  const int strikes = Levels().Thunder.targetConfig[2].bulletCount;
  EXPECT_THAT((std::vector{HitsOn(struck, attack), HitsOn(beside, attack), HitsOn(away, attack)}),
              ElementsAre(strikes, strikes, 0));
}

TEST_F(ThrownTest, BottlesLandInARingTenUnitsOut) {
  Levels().FireBottle.targetConfig[0].bottleCount = 4;
  const auto& weapon = dynamic_cast<Weapon_FireBottle&>(Give(WeaponType::FireBottle));
  RunFor(1.5f);
  const std::vector<ThrowBaseObj*> patches = Flying(ThrowType::LandFire);
  ASSERT_THAT(patches, SizeIs(4));
  for (int i = 0; i < 4; ++i) {
    // Four bottles are 90 degrees apart, the first straight up, and the patches come in the order
    // of the throws.
    EXPECT_LT(Distance(patches[i]->node().Position() - Hero().eBodyCenterPostion, Rotated({0, 10}, 90 * i)),
              0.01f);
    EXPECT_EQ(patches[i]->node().LocalScale(), Vec2(weapon.fireRange));
  }
}

TEST_F(ThrownTest, PatchesKeepOneBurnOnAMonsterAndAnEarlyEndLeavesNoTimer) {
  auto& weapon = dynamic_cast<Weapon_FireBottle&>(Idle(WeaponType::FireBottle));
  weapon.fireSecond = 2.9f;
  const MonsterBase& dummy = Dummy({6, 0});
  for (int i = 0; i < 12; ++i) {
    Throw(weapon, ThrowType::LandFire, Vec2(0), {6, 0});
    RunFor(0.5f);
  }
  // A new patch lands on the monster every half second while older ones still burn. One shared
  // burn gives at most six hits in these six seconds; a burn per patch would give far more.
  EXPECT_THAT(HitsOn(dummy, weapon.currentAttack), testing::AllOf(testing::Ge(4), testing::Le(6)));

  ThrowController::Instance()->ForceRecycle();
  const ThrowBaseObj& early = Throw(weapon, ThrowType::LandFire, Vec2(0));
  RunFor(1.5f);
  // Ends the patch 1.5 s into its burning, before its own timer would.
  ThrowController::Instance()->ForceRecycle();
  const ThrowBaseObj& again = Throw(weapon, ThrowType::LandFire, Vec2(0));
  ASSERT_EQ(&again, &early);
  // A patch ends after about two seconds. A timer left over from the first would end the second
  // one about half a second in, so still burning at 1.9 s shows that it is gone.
  RunFor(1.9f);
  EXPECT_FALSE(again.IsFree());
  RunFor(0.2f);
  EXPECT_TRUE(again.IsFree());
}

TEST_F(ThrownTest, WhatADestroyedWeaponThrewIsHarmless) {
  const MonsterBase& dummy = Dummy({0, 10});
  Throw(Idle(WeaponType::Brick), ThrowType::Brick, {0, 1});
  WeaponBase& bottles = Idle(WeaponType::FireBottle);
  Throw(bottles, ThrowType::Bottle, {0, 1});
  Throw(bottles, ThrowType::LandFire, Vec2(0), {8, 0});
  // Destroys both weapons while the brick and bottle are in the air and the patch is burning, so
  // those objects now have no weapon to take an attack from.
  Slots().ClearWeapon();
  Step();
  // Placed only after the weapons are gone, so any damage on the patch would come from a weapon
  // that no longer exists.
  const MonsterBase& onPatch = Dummy({8, 0});
  RunFor(3);
  EXPECT_EQ(DamageTo(dummy) + DamageTo(onPatch), 0);
}

}  // namespace
