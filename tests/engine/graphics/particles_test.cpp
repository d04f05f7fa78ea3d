/*
 * Runs particle emitters and trails frame by frame and checks their counts, bounds and the quads
 * that they draw. Emitter builds an emitter from YAML fields, and the tests then move, pause or
 * replay it between steps. Expected numbers follow from rates, lives and speeds, with frames of a
 * sixtieth of a second. Most tests read positions through Quads, which covers everything the
 * camera draws, so loops over several cases clear or remove their emitters after each round.
 */
#include "engine/core/random.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/graphics/graphics_test.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/trail.h"
#include "engine/time/time.h"

namespace {

class ParticlesTest : public GraphicsTest {
 protected:
  ParticleEmitter& Emitter(const std::string& fields, Node* parent = nullptr) {
    return *Place("ParticleEmitter: {sprites: [Atlas/A/flag], " + fields + "}", {0, 0}, parent)
                .Get<ParticleEmitter>();
  }
};

TEST_F(ParticlesTest, AnEffectLivesUntilItsLastChildHasEnded) {
  ParticleEmitter& flash = Emitter("playOnEnable: false, burst: 5, duration: 0, life: 0.1");
  ParticleEmitter& smoke = Emitter("playOnEnable: false, delay: 0.5, rate: 20, life: 2", &flash.node());
  EXPECT_FALSE(flash.IsAlive());
  flash.Play();
  Step();
  EXPECT_EQ(flash.ParticleCount(), 5);
  RunFor(0.4f);
  // At about 0.4 seconds the flash has burnt out and the smoke, delayed by 0.5, has not begun.
  // With no particle anywhere, the effect must still count as alive.
  EXPECT_EQ(flash.ParticleCount() + smoke.ParticleCount(), 0);
  EXPECT_TRUE(flash.IsAlive());
  RunFor(1.5f);
  // The smoke flows from 0.5 to 1.5 seconds at 20 a second, and none of it has died at 1.9 because
  // it lives for 2. By 3.9 the last of it is gone.
  EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
  RunFor(2);
  EXPECT_FALSE(flash.IsAlive());
}

TEST_F(ParticlesTest, PauseAndStoppedTimeFreezeItAndStopLetsItRunOut) {
  ParticleEmitter& fire = Emitter("looping: true, duration: 0.2, rate: 30, life: 0.5, speed: 2");
  RunFor(1);
  const std::vector<Rect> frozen = Quads();
  ASSERT_FALSE(frozen.empty());
  fire.Pause();
  Step(10);
  // Playing after a pause resumes the effect where it was; a restart would change the quads.
  fire.Play();
  Time::SetScale(0);
  Step(10);
  EXPECT_EQ(Quads(), frozen);

  Time::SetScale(1);
  fire.Stop();
  Step();
  EXPECT_TRUE(fire.IsAlive());
  // Longer than the life of 0.5, so the last particle has died. Without the stop, the looping
  // would have gone on.
  RunFor(0.6f);
  EXPECT_FALSE(fire.IsAlive());
}

TEST_F(ParticlesTest, FollowsAPlacementMadeAfterPlayAndWorldParticlesStayBehind) {
  for (const bool worldSpace : {false, true}) {
    ParticleEmitter& flash = Emitter(std::string("burst: 1, arc: 0, speed: 1, life: 9, worldSpace: ") +
                                     (worldSpace ? "true" : "false"));
    // The emitter already plays when it is turned and scaled, but its first frame is still to
    // come, so the burst must use the new placement.
    flash.node().SetRotation(90);
    flash.node().SetLocalScale(2);
    Step();
    flash.node().SetPosition({3, 0});
    RunFor(1);
    const Rect quad = Quads().at(0);
    // Speed 1 at scale 2, turned a quarter, goes 2 units up in a second. Local particles follow
    // the node to x = 3, those in world space stay at x = 0.
    EXPECT_LT(Distance(quad.Center(), {worldSpace ? 0 : 3, 2}), 0.05f);
    EXPECT_NEAR(quad.Size().x, 2, 1e-3f);
    // Deactivation drops the particles, which keeps this flash out of the next round's quads.
    flash.node().SetActive(false);
    EXPECT_EQ(flash.ParticleCount(), 0);
  }
}

TEST_F(ParticlesTest, AnEffectAtRestKeepsItsPlaceInTheOrderOfDrawing) {
  ParticleEmitter& spark = Emitter("playOnEnable: false, burst: 1, duration: 0, life: 0.1");
  Square("", {3, 0});
  for (int round = 0; round < 2; ++round) {
    // In the second round the spark has been at rest with nothing to draw, and it must not return
    // behind the square.
    spark.Play();
    Step();
    const std::vector<Rect> quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_LT(quads[0].Center().x, 1) << "the spark came first, so it is drawn first";
    RunFor(0.3f);
    EXPECT_EQ(Quads().size(), 1u);
  }
}

// Culling reads bounds kept as the particles fly, so they must follow the living and drop the dead. A
// moving emitter leaves its particles in a row, the oldest at the far end.
TEST_F(ParticlesTest, BoundsHoldTheLivingParticlesAndNoneThatHaveDied) {
  // A particle every three frames that lives for nine: births and deaths alternate within the
  // twelve frames of a run.
  ParticleEmitter& wake = Emitter("rate: 20, life: 0.15, worldSpace: true");
  // Half the diagonal of a unit square less half its side: 0.707 - 0.5 = 0.207.
  constexpr float kCorner = 0.21f;  // how far the bounds of an upright square particle reach beyond it
  for (const float x : {-2.f, 1.f}) {
    wake.node().SetPosition({x, 0});
    for (int frame = 0; frame < 12; ++frame) {
      wake.node().Move({0.1f, 0});
      Step();
      // Without particles the union below would stay inverted and infinite.
      if (wake.ParticleCount() == 0) continue;
      Rect drawn{Vec2(INFINITY), Vec2(-INFINITY)};
      for (const Rect& quad : Quads()) drawn = Union(drawn, quad);
      const Rect bounds = wake.Bounds();
      const Rect widened{drawn.min - kCorner, drawn.max + kCorner};
      // The bounds are checked from both sides: too small and visible particles would be culled,
      // too large and dead ones are still counted.
      EXPECT_TRUE(bounds.Contains(drawn.min) && bounds.Contains(drawn.max));
      EXPECT_TRUE(widened.Contains(bounds.min) && widened.Contains(bounds.max)) << x << " " << frame;
    }
    // The second run starts elsewhere, so bounds left over from the first would show there.
    wake.Clear();
  }
}

// A few particles live inside the emitter; replays outgrow that room, and those already flying move
// out with it unchanged.
TEST_F(ParticlesTest, ParticlesOutgrowingTheirRoomKeepFlying) {
  ParticleEmitter& spark = Emitter("playOnEnable: false, burst: 3, duration: 0, life: 1, speed: 1");
  std::vector<Rect> flying;
  for (int play = 0; play < 3; ++play) {
    spark.Play();
    Step();
    const std::vector<Rect> quads = Quads();
    // The plays make 3, 6 and 9 quads. The older particles keep their places at the front, so
    // index i means the same one as a frame ago.
    ASSERT_EQ(quads.size(), flying.size() + 3);
    for (size_t i = 0; i < flying.size(); ++i) {
      EXPECT_GT(Distance(quads[i].Center(), flying[i].Center()), 0.001f) << "moved on";
      // At speed 1 a frame moves a particle by about 0.017, well between the two limits.
      EXPECT_LT(Distance(quads[i].Center(), flying[i].Center()), 0.05f) << "by one frame";
    }
    flying = quads;
  }
}

// Bursts fly from their own places, in the emitter's space as it stands and alongside each other, while
// the effect itself emits nothing more.
TEST_F(ParticlesTest, BurstsFlyFromTheirPlacesAndTheEffectStaysQuiet) {
  for (const bool worldSpace : {false, true}) {
    ParticleEmitter& spark = Emitter(std::string("burst: 1, duration: 0, life: 0.5, worldSpace: ") +
                                     (worldSpace ? "true" : "false"));
    Emitter("burst: 2, duration: 0, life: 0.2", &spark.node()).node().SetLocalPosition({1, 0});
    spark.node().SetPosition({5, 5});
    spark.node().SetRotation(90);
    // From here on the effect emits nothing by itself, not even when the node is switched off and
    // on again, which would otherwise start it.
    spark.BurstOnly();
    Step();
    spark.node().SetActive(false);
    spark.node().SetActive(true);
    Step();
    EXPECT_FALSE(spark.IsAlive());

    // The places are in world space: the emitter stands at (5, 5), yet the bursts are expected at
    // (0, 0) and (-3, 2).
    spark.BurstAt({0, 0});
    spark.BurstAt({-3, 2});
    Step();
    std::vector<Vec2> centers;
    for (const Rect& quad : Quads()) centers.push_back(quad.Center());
    // Two bursts, each with one particle from the root and two from its child.
    ASSERT_EQ(centers.size(), 6u);
    // The child stands one unit to the side of the root, which is turned a quarter.
    for (const Vec2 expected : {Vec2(0, 0), Vec2(-3, 2), Vec2(0, 1), Vec2(0, 1), Vec2(-3, 3), Vec2(-3, 3)}) {
      EXPECT_TRUE(
          std::ranges::any_of(centers, [&](Vec2 center) { return Distance(center, expected) < 1e-3f; }))
          << expected.x << " " << expected.y << (worldSpace ? " in world space" : "");
    }
    RunFor(0.3f);
    // After 0.3 seconds the child's four particles, with a life of 0.2, are gone and the root's
    // two remain.
    EXPECT_EQ(Quads().size(), 2u);
    RunFor(0.3f);
    EXPECT_FALSE(spark.IsAlive());
    spark.node().Destroy();
  }
}

// Thousands of particles are drawn in parts, perhaps on several threads, and come out as if drawn whole.
TEST_F(ParticlesTest, AnEmitterWithThousandsDrawsThemAllInOrder) {
  ParticleEmitter& sparks = Emitter("playOnEnable: false, burst: 1, duration: 0, life: 9");
  constexpr int kCount = 2500;
  // The grid is 50 wide, so the place of a quad tells which burst it came from: burst 120 lies at
  // (20, 2).
  for (int i = 0; i < kCount; ++i) sparks.BurstAt({static_cast<float>(i % 50), static_cast<float>(i / 50)});
  Step();
  const std::vector<Rect> quads = Quads();
  ASSERT_EQ(quads.size(), static_cast<size_t>(kCount));
  for (int i = 0; i < kCount; ++i) {
    ASSERT_LT(Distance(quads[i].Center(), {static_cast<float>(i % 50), static_cast<float>(i / 50)}), 1e-3f)
        << i;
  }
}

TEST_F(ParticlesTest, TheQualityLevelThinsBurstsAndFlowsButLeavesEveryBurstAParticle) {
  const struct {
    int level;
    int burst;   // of 20 asked for
    int single;  // of 1
    int flow;    // of 40 a second, over a second
  } cases[] = {{0, 5, 1, 10}, {1, 10, 1, 20}, {2, 20, 1, 40}, {-1, 5, 1, 10}, {9, 20, 1, 40}};
  // Level 0 keeps a quarter and level 1 half: 20 become 5 or 10, while a burst of 1 stays 1.
  // Levels outside the range act as the nearest valid one, so -1 gives the numbers of 0 and 9
  // those of 2.
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.level);
    GraphicsQuality::SetLevel(expected.level);
    ParticleEmitter& flash = Emitter("burst: 20, duration: 0, life: 5");
    ParticleEmitter& spark = Emitter("burst: 1, duration: 0, life: 5");
    ParticleEmitter& smoke = Emitter("looping: true, duration: 1, rate: 40, life: 5");
    // The particles live for 5 seconds, so the counts after one second are what was emitted.
    RunFor(1);
    EXPECT_EQ(flash.ParticleCount(), expected.burst);
    EXPECT_EQ(spark.ParticleCount(), expected.single);
    EXPECT_NEAR(smoke.ParticleCount(), expected.flow, 1);
    for (ParticleEmitter* emitter : {&flash, &spark, &smoke}) emitter->node().Destroy();
  }
  EXPECT_EQ(GraphicsQuality::LevelName(GraphicsQuality::Level()), "High");
}

TEST_F(ParticlesTest, LeavesTheGamesRandomSourceAlone) {
  // A copy, not a reference: it stays at this point in the sequence, so the draws at the end agree
  // only if the emitter took nothing from the original.
  RandomSource before = Random();
  Emitter("burst: [5, 9], speed: [1, 2]");
  Step(5);
  EXPECT_EQ(Random().Float(), before.Float());
}

TEST_F(ParticlesTest, ATrailRunsOutOnceItsNodeRestsAndDoesNotSpanAReuse) {
  Trail& trail = *Place("Trail: {seconds: 0.5, spacing: 0.2}").Get<Trail>();
  const auto walk = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      trail.node().Move({0.05f, 0});
      Step();
    }
  };
  walk(60);
  // 60 frames of 0.05 lead to x = 3. The trail keeps the last 0.5 seconds, 30 frames or 1.5 units,
  // so it begins near 1.5; the points lie 0.2 apart, which makes that end less exact.
  EXPECT_NEAR(Quads().front().min.x, 1.5f, 0.3f);
  EXPECT_NEAR(Quads().back().max.x, 3, 1e-3f);
  RunFor(0.55f);
  EXPECT_EQ(trail.PointCount(), 0);

  walk(5);
  trail.node().SetActive(false);
  trail.node().SetPosition({-4, 0});
  trail.node().SetActive(true);
  walk(5);
  // The second walk goes from -4 to -3.75. Points kept from before the node was switched off lie
  // near 3 and would stretch the bounds across the jump.
  EXPECT_LT(trail.Bounds().max.x, -3);
}

}  // namespace
