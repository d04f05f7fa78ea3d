/*
 * Plays the clips of a small rig and checks when they complete, what they draw and how faulty rig
 * files are reported. The fixture writes an atlas and two rigs, one extending the other; Make()
 * builds a node with the wanted player, Step() moves time on by frames, and Draw() collects the
 * vertices. Sixty frames make a second, and 100 rig units make one world unit, which is what the
 * expected numbers rest on.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/resources.h"
#include "engine/core/errors.h"
#include "engine/widgets/ui_rig.h"
#include "support/world_test.h"

namespace {

class AnimationTest : public WorldTest {
 protected:
  AnimationTest() {
    // A sprite that covers the unit square to the right of and above its pivot.
    WriteAsset("Atlas/A.atlas", "page A.png 4 4\nsprite square 0 0 0 4 4 0 -100 100 100 0 0 0 0 0\n");
    WriteAsset("Rigs/Base.yaml", R"(
atlas: Atlas/A
bones: {root: {}, tail: {}}
clips:
  run: {seconds: 1, bones: {root: {move: [[0, 0, 0], [1, 100, 0]], ease: linear}, tail: {rotate: [[0, 5]]}}}
  hit: {seconds: 9})");
    // Takes over run from the base and replaces its nine-second hit with one of half a second. The
    // arm is listed before its parent, so the order in the file must not matter, and glare stays
    // invisible until flash raises its alpha.
    WriteAsset("Rigs/Figure.yaml", R"(
extends: Rigs/Base
atlas: Atlas/A
bones:
  arm: {parent: root, pivot: [100, 0], sprite: square}
  root: {}
  glare: {parent: root, sprite: square, alpha: 0}
clips:
  hit: {seconds: 0.5, next: run}
  swing: {seconds: 1, bones: {arm: {rotate: [[0, 90]]}}}
  flash: {seconds: 1, bones: {root: {tint: [[0, 1, 0, 1]]}, glare: {alpha: [[0, 1]]}}}
  "Null": {seconds: 0})");
  }

  // Passing fields replaces the default, so a test that needs an exact starting time has to repeat
  // "staggered: false".
  template <class Player>
  Player& Make(const std::string& fields = "staggered: false") {
    return *Build("components: {" + ClassName<Player>() + ": {rig: Rigs/Figure, " + fields + "}}")
                .template Get<Player>();
  }

  // The span points into `list`, which the next Draw() resets.
  std::span<const Vertex> Draw(RigPlayer& player) {
    list.Reset({100, 100}, nullptr);
    list.BeginPass(nullptr, {{-9, -9}, {9, 9}});
    player.Draw(list);
    return list.vertices();
  }

  // Where the corner of the arm that was drawn at the origin is now.
  void ExpectArmAt(RigPlayer& player, Vec2 expected) {
    const Vec2 corner = Draw(player)[0].position;
    EXPECT_LT(Distance(corner, expected), 1e-3f) << corner.x << ", " << corner.y;
  }

  DrawList list;
  int completions = 0;
};

TEST_F(AnimationTest, AOneShotCompletesOnceAfterItsLengthOverAllSpeeds) {
  Skeleton& skeleton = Make<Skeleton>();
  skeleton.speed = 2.5f;
  Playback& swing = skeleton.Play(0, "swing", false);
  swing.speed = 0.8f;
  swing.completed.Add([&] { ++completions; });

  // The speeds multiply to 2.5 * 0.8 = 2, so the one-second clip takes 30 frames: 15 reach the
  // middle, 29 are one short and the next completes it.
  Step(15);
  EXPECT_NEAR(swing.Elapsed() / swing.Duration(), 0.5f, 1e-4f);
  Step(14);
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(completions, 1);
  Step(90);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(swing.Elapsed(), swing.Duration());
  EXPECT_FALSE(skeleton.IsPlaying());
}

TEST_F(AnimationTest, ALoopCompletesEveryRoundAndStandsStillWhileDisabledOrPaused) {
  Skeleton& skeleton = Make<Skeleton>("staggered: true");
  skeleton.Play(0, "run", true).completed.Add([&] { ++completions; });
  // One frame short of three rounds. The 200 frames spent disabled or at time scale 0 must add
  // nothing, so a single further frame finishes the third round.
  Step(179);
  skeleton.SetEnabled(false);
  Step(100);
  skeleton.SetEnabled(true);
  Time::SetScale(0);
  Step(100);
  EXPECT_EQ(completions, 2);
  Time::SetScale(1);
  Step();
  EXPECT_EQ(completions, 3);
}

TEST_F(AnimationTest, TheNextClipFollowsUnlessAHandlerChoosesAnother) {
  Skeleton& skeleton = Make<Skeleton>();
  skeleton.Play(0, "hit", false);
  Step(30);
  EXPECT_EQ(skeleton.Current(0).Clip()->name, "run");
  EXPECT_TRUE(skeleton.Current(0).IsLooping());

  // The handler runs before the clip's own `next` takes effect, and what it starts is kept instead
  // of run.
  skeleton.Play(0, "hit", false).completed.Add([&] {
    skeleton.Play(0, "swing", false).completed.Add([&] { ++completions; });
  });
  Step(30);
  EXPECT_EQ(skeleton.Current(0).Clip()->name, "swing");
  EXPECT_EQ(completions, 0);
  Step(60);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, AReplacedClipTakesItsHandlersAndSpeedAlong) {
  Skeleton& skeleton = Make<Skeleton>();
  // A Ref notices when its target is gone: once run replaces swing, it tests false.
  const Ref<Playback> swing = &skeleton.Play(0, "swing", false);
  swing->speed = 3;
  swing->completed.Add([&] { ++completions; });
  const Playback& run = skeleton.Play(0, "run", true);
  Step(90);
  EXPECT_FALSE(swing);
  EXPECT_EQ(completions, 0);
  // Progress counts rounds without wrapping. At normal speed 90 frames make 1.5; swing's speed of
  // 3 would have made it 4.5.
  EXPECT_NEAR(run.Progress(), 1.5f, 1e-3f);
}

TEST_F(AnimationTest, AMissingClipIsLoggedAndKeepsNobodyWaiting) {
  Make<Skeleton>().Play(0, "dance", true).completed.Add([&] { ++completions; });
  Step(3);
  EXPECT_TRUE(Logged("no clip 'dance'"));
  // Completion is reported although nothing played, so code that waits for it goes on, and just
  // once despite the loop flag.
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, AnOverlayOverridesOnlyItsBonesUntilItIsEndedOrTheNodeLeavesPlay) {
  Animator& animator = Make<Animator>("clip: run, staggered: false");
  Step(30);
  EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);
  ExpectArmAt(animator, {0.5f, 0});

  animator.Play(Animator::HashOf("swing"), 1);
  EXPECT_TRUE(animator.IsInState("swing", 1));
  // The quarter turn about the pivot at (1, 0) takes the corner from (0, 0) to (1, 1). The root
  // still follows run on the layer below, which adds 0.5.
  ExpectArmAt(animator, {1.5f, 1});
  // The clip of zero length ends the overlay, and the arm returns to its place under run.
  animator.Play("Null", 1);
  ExpectArmAt(animator, {0.5f, 0});

  animator.Play("swing", 1);
  animator.node().SetActive(false);
  animator.node().SetActive(true);
  // Leaving play drops the overlay and also takes run back to its start, hence no offset from the
  // root.
  ExpectArmAt(animator, {0, 0});
}

TEST_F(AnimationTest, MirroringAndTintsApplyToEveryVisiblePart) {
  Skeleton& skeleton = Make<Skeleton>();
  skeleton.node().SetPosition({5, 0});
  skeleton.scaleX = -1;
  skeleton.Play(0, "swing", false);
  // The turned corner at (1, 1) is mirrored to (-1, 1) and then moved by the node's 5.
  ExpectArmAt(skeleton, {4, 1});
  EXPECT_TRUE(skeleton.Bounds().Contains({3.1f, 0.5f}));
  EXPECT_EQ(Draw(skeleton).size(), 4);

  skeleton.Play(0, "flash", false);
  skeleton.color.r = 0;
  EXPECT_EQ(Draw(skeleton).size(), 8);
  // The clip tints the root (1, 0, 1) and the skeleton's own colour removes the red, so blue is
  // left. Both parts hang from the root and get the same result.
  for (const Vertex& vertex : Draw(skeleton)) EXPECT_EQ(vertex.color, (Rgba8{0, 0, 255, 255}));
}

TEST_F(AnimationTest, InAWindowTheWidgetDrawsTheFigureInCanvasUnits) {
  Node& node = Build("components: {Animator: {rig: Rigs/Figure, clip: swing}, UIRig: {}}");
  // With a UIRig on its node the animator draws nothing itself, or the figure would appear twice.
  EXPECT_TRUE(Draw(*node.Get<Animator>()).empty());
  node.Get<UIRig>()->Draw(list, {.alpha = 0.5f});
  ASSERT_EQ(list.vertices().size(), 4);
  // Canvas units match rig units, so the corner that lies at (1, 1) in the world is 100 units away
  // on both axes here.
  EXPECT_LT(Distance(list.vertices()[0].position, node.Position() + Vec2(100, 100)), 0.01f);
  EXPECT_NEAR(list.vertices()[0].color.a, 128, 1);
}

TEST_F(AnimationTest, ACrowdDoesNotMarchInStep) {
  std::set<float> places;
  // These players are left staggered, so their clips start at different points and the first frame
  // already shows them apart.
  for (int count = 0; count < 10; ++count) places.insert(Draw(Make<Skeleton>("clip: run"))[0].position.x);
  EXPECT_GT(places.size(), 6);
}

TEST_F(AnimationTest, AFaultyRigNamesItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"bones: {a: {sprite: circle}}", "there is no sprite"},
      {"bones: {a: {parent: b}}", "there is no bone"},
      {"bones: {a: {parent: b}, b: {parent: a}}", "the bone's parents form a circle"},
      {"bones: {a: {pivto: [0, 0]}}", "unknown key"},
      {"clips: {c: {seconds: 1, bones: {a: {}}}}", "there is no bone"},
      {"clips: {c: {seconds: 1, next: d}}", "there is no clip"},
      {"clips: {c: {seconds: 1, bones: {a: {rotate: [[1, 0], [0, 0]]}}}}\nbones: {a: {}}",
       "the keys must rise"},
      {"extends: Rigs/Nobody", "there is no rig"},
      {"extends: Rigs/Bad", "the rig extends itself"},
  };
  for (const auto& [yaml, message] : cases) {
    WriteAsset("Rigs/Bad.yaml", "atlas: Atlas/A\n" + yaml);
    Reboot();
    EXPECT_THAT(
        [] { LoadResource<Rig>("Rigs/Bad"); },
        testing::ThrowsMessage<ContentError>(testing::MatchesRegex("Rigs/Bad.yaml:2: .*" + message + ".*")));
  }
}

TEST(KeyCurveTest, ASmoothCycleRestsAtItsPeaksAndFlowsThroughItsSeam) {
  const KeyCurve curve({{0, {0, 0, 0}}, {0.25f, {1, 0, 0}}, {0.75f, {-1, 0, 0}}, {1, {0, 0, 0}}},
                       KeyEase::Smooth);
  for (float share = 0; share <= 1; share += 0.01f) {
    // The keys are a sine's zeros and peaks, so a smooth curve has to stay near the sine in
    // between, and it may not overshoot the peaks.
    EXPECT_NEAR(curve.At(share, {}).x, std::sin(2 * kPi * share), 0.12f) << share;
    EXPECT_LE(std::abs(curve.At(share, {}).x), 1);
  }
}

}  // namespace
