/*
 * Checks the hero in a quiet run: walking by keys, the limits of the map, drawing order, growth of
 * stats and death. Keys pushed into the platform's input stay down until released, and the world
 * is stepped so that movement, camera and animation can follow. State is read back from the hero
 * and the map, wave and camera singletons. Tests that compare two runs leave the first before
 * starting the next, as the fixture has already begun one.
 */
#include "battle/game_test.h"
#include "battle/player/player_cam_controller.h"
#include "battle/player/player_controller.h"
#include "battle/run/game_playing_data_controller.h"
#include "battle/run/map_controller.h"
#include "battle/run/wave_controller.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sort_group.h"
#include "engine/physics/collider.h"
#include "screens/run/panel_fail.h"

namespace {

class PlayerTest : public GameTest {
 protected:
  PlayerTest() { StartQuietRun(); }
};

TEST_F(PlayerTest, WalksByKeysAtItsSpeedUnlessForbidden) {
  platform.input.Push({.kind = InputEvent::Kind::KeyDown, .key = Key::D});
  platform.input.Push({.kind = InputEvent::Kind::KeyDown, .key = Key::W});
  RunFor(1);
  // The hero starts at the origin, so the length of his position is the way walked in one second.
  // Two keys must not add up: at a speed of 3 he ends near (2.1, 2.1), not (3, 3).
  EXPECT_NEAR(Length(Hero().ePosition), Hero().maxMoveSpeed, 0.01f);
  EXPECT_EQ(Hero().currentAnimName, "run");

  const Vec2 stop = Hero().ePosition;
  // Both keys are still down, so it is this switch alone that keeps him in place.
  Hero().SetMoveEnable(false);
  RunFor(1);
  EXPECT_EQ(Hero().ePosition, stop);
  EXPECT_EQ(Hero().currentAnimName, "idle");
}

TEST_F(PlayerTest, NeitherHeroNorViewLeavesTheMap) {
  const MapController& map = *MapController::Instance();
  Hero().MoveTo({999, 999});
  RunFor(2);
  // His position is the middle of his feet, so half his width is kept free at the side but his
  // full height at the top.
  EXPECT_EQ(Hero().ePosition, Vec2(map.RightLimit - Hero().mBodyWidth / 2, map.UpLimit - Hero().mBodyHeight));
  EXPECT_EQ(PlayerCamController::Instance()->mGameCamera->View().max, Vec2(map.RightLimit, map.UpLimit));
}

// The hero's feet reach the bottom of the play area, which is the bottom of the view, so a map hides him
// with nothing: its parts sort below his, or share his rank but stand beyond his reach at the top.
TEST_F(PlayerTest, NoPartOfAMapIsDrawnOverTheHero) {
  for (WaveType map : EnumMembers<WaveType>()) {
    LeaveRun();
    StartQuietRun(map);
    const SortGroup& hero = *Hero().node().Get<SortGroup>();
    // Tuples compare the layer first and the order within it second, so (1, 5) sorts below (2, 0).
    const auto heroRank = std::tuple(hero.sortingLayer.index, hero.sortingOrder);
    const float highestFeet = MapController::Instance()->UpLimit - Hero().mBodyHeight;
    for (const Drawable* part : MapController::Instance()->currentMapObj->GetAllBelow<Drawable>()) {
      const auto rank = std::tuple(part->sortingLayer.index, part->sortingOrder);
      EXPECT_TRUE(rank < heroRank || (rank == heroRank && part->node().Position().y > highestFeet))
          << EnumName(map) << " " << part->node().name;
    }
  }
}

TEST_F(PlayerTest, ARunStartsFromBaseStatsAndReach) {
  const float life = Hero().maxlife, reach = Hero().pickRange;
  Hero().PlayerDataGrow(PlayerGrowType::Hp);
  Hero().PlayerDataGrow(PlayerGrowType::PickupRange);
  EXPECT_GT(Hero().maxlife, life);
  // Growth raises the maximum without healing: the current life stays at the old maximum.
  EXPECT_EQ(Hero().nowlife, life);
  EXPECT_GT(Hero().pickCollider->radius, reach);
  // Widens the reach for experience too, so that the new run has both colliders to bring back.
  GamePlayingDataController::Instance()->isWaveMagnet = true;
  Hero().SetExpPickRangeMax();

  LeaveRun();
  StartRun();
  EXPECT_EQ(Hero().maxlife, life);
  EXPECT_EQ(Hero().pickCollider->radius, reach);
  EXPECT_EQ(Hero().pickExpCollider->radius, reach);
}

TEST_F(PlayerTest, AHitForAllItsLifeEndsTheRunUnlessDodged) {
  // Above 100, so that the dodge is certain and the test does not hang on chance.
  Hero().dodge = 101;
  Hero().OnHurt(Hero().nowlife);
  EXPECT_TRUE(WaveController::Instance()->IsInRun());

  Hero().dodge = 0;
  Hero().OnHurt(Hero().nowlife);
  // No frame passes after the hit: the run ends and the window shows within the call itself.
  EXPECT_FALSE(WaveController::Instance()->IsInRun());
  EXPECT_TRUE(IsShown<Panel_Fail>());
}

}  // namespace
