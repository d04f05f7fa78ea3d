/*
 * Runs tweens on a single node and checks its position, scale and rotation at chosen moments.
 * MoveTo is linear, so the expected values follow from the share of time that has passed. Unless
 * it is told to Keep, a tween is discarded when it completes and its handle tests false. Tweens
 * joined into a sequence are driven by the sequence's clock and can be played again with it. The
 * last test covers Curve alone and needs no world.
 */
#include "engine/time/curve.h"
#include "engine/time/tween_player.h"
#include "support/world_test.h"

namespace {

class TweenTest : public WorldTest {
 protected:
  Tween MoveTo(float x, float seconds = 1) { return TweenLocalX(node, x, seconds).WithEase(Ease::Linear); }
  float X() const { return node.LocalPosition().x; }

  // The base class is constructed before the members, so there is a world to create the node in.
  Node& node = Node::Create("target");
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, TakesItsStartAtTheFirstStepEasesOutAndIsThenDiscarded) {
  const Tween tween = TweenLocalX(node, 20, 1).OnComplete(count);
  node.SetLocalPosition({10, 0});
  RunFor(0.5f);
  // The start is the 10 set after the tween was made. Easing out covers three quarters of the way
  // in half the time: 10 + 0.75 * 10 = 17.5.
  EXPECT_NEAR(X(), 17.5f, 1e-3);
  RunFor(0.5f);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, RestartRewindsToTheFirstStartAndAimTakesANewOne) {
  Tween tween = MoveTo(10).Keep().OnComplete(count);
  RunFor(2);
  tween.Restart();
  EXPECT_EQ(X(), 0);
  RunFor(0.5f);
  EXPECT_NEAR(X(), 5, 1e-3);

  // The new aim starts from the current 5, so halfway to -5 lies 0. A plain Restart goes back to
  // the first start instead.
  tween.Aim(-5.0f).Restart();
  RunFor(0.5f);
  EXPECT_NEAR(X(), 0, 1e-3);
  tween.Complete();
  // Completing a finished tween calls nothing: the count of 2 is one from the first run and one
  // from here.
  tween.Complete();
  EXPECT_EQ(X(), -5);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, LoopsAndTimeBases) {
  MoveTo(10).Loops(2, Loop::Yoyo).InRealTime().OnComplete(count);
  TweenRotation(node, 360, 1).WithEase(Ease::Linear).Loops(kForever);
  RunFor(1.25f);
  // The second loop runs backwards and is a quarter done: 10 - 2.5 = 7.5.
  EXPECT_NEAR(X(), 7.5f, 1e-2);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(completions, 1);
  // A quarter into its second turn, rotation stands at 90 degrees and stays there while game time
  // is stopped; the tween in real time plays on to its end.
  EXPECT_NEAR(node.LocalRotation(), 90, 0.1);
}

TEST_F(TweenTest, ASequenceChainsItsPartsAndReplaysThem) {
  Tween sequence = Tween::Sequence(node).Keep();
  sequence.Then(MoveTo(10)).With(TweenScale(node, Vec2(2), 1)).ThenCall(count).ThenWait(1).Then(MoveTo(30));
  for (int play = 1; play <= 2; ++play) {
    RunFor(1.5f);
    // The move ended after one second and the sequence is now in its wait. A second later the last
    // move is halfway from 10 to 30.
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(node.LocalScale(), Vec2(2));
    RunFor(1);
    EXPECT_NEAR(X(), 20, 1e-2);
    EXPECT_EQ(completions, play);
    sequence.Restart();
    EXPECT_EQ(X(), 0);
  }
}

TEST_F(TweenTest, ASequencePausedAtItsLastInstantStillCompletes) {
  Tween sequence = Tween::Sequence(node).Keep().OnComplete(count);
  // Both parts end at the same instant, and the first one's callback pauses the sequence there.
  // The rotation must still reach its end and the sequence must still complete, in the replay too.
  sequence.At(0, MoveTo(1, 0.4f).OnComplete([&] { sequence.Pause(); })).At(0, TweenRotation(node, 360, 0.4f));
  RunFor(1);
  sequence.Restart();
  RunFor(1);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(node.LocalRotation(), 360);
}

// A step passes over parts that have finished, which must still play again on the next loop and on the
// way back, and when they are rewound by hand.
TEST_F(TweenTest, ASequenceRevisitsItsFinishedParts) {
  struct Case {
    Loop kind;
    float xAt2_5;
    float xAt3_5;
  };
  // A loop lasts 2 seconds, so 2.5 is half a second into the second one: at 5 when it starts over,
  // at 15 when it comes back from 20. A frame moves X by 10/60, which the tolerance of 0.2 allows
  // for.
  for (const Case& loop : {Case{Loop::Restart, 5, 15}, Case{Loop::Yoyo, 15, 5}}) {
    node.SetLocalPosition({0, 0});
    const Tween sequence = Tween::Sequence(node).Then(MoveTo(10)).Then(MoveTo(20)).Loops(2, loop.kind);
    RunFor(2.5f);
    EXPECT_NEAR(X(), loop.xAt2_5, 0.2f);
    RunFor(1);
    EXPECT_NEAR(X(), loop.xAt3_5, 0.2f);
    RunFor(1);
    EXPECT_FALSE(sequence);
  }

  Tween first = MoveTo(10).OnComplete(count);
  Tween::Sequence(node).Then(first).Then(TweenScale(node, Vec2(2), 1));
  RunFor(1.5f);
  first.Rewind();
  EXPECT_EQ(X(), 0);
  // The sequence is past this part's end, so a single step plays it right through and completes it
  // a second time.
  Step();
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(completions, 2);

  // Also while the sequence rests after its parts, and for a part added meanwhile.
  node.SetLocalPosition({0, 0});
  Tween resting = MoveTo(10);
  Tween sequence = Tween::Sequence(node).Then(resting).ThenWait(2);
  RunFor(1.5f);
  resting.Rewind();
  EXPECT_EQ(X(), 0);
  Step();
  EXPECT_EQ(X(), 10);
  // The new part would have ended before the sequence's current time, so the next step takes it
  // straight to its end.
  sequence.At(0, MoveTo(-10));
  Step();
  EXPECT_EQ(X(), -10);
}

TEST_F(TweenTest, APartAddedByACallbackBeforeTheCallerPlays) {
  Tween sequence = Tween::Sequence(node);
  // The added part starts at time 0 on the sequence's clock and has to catch up: at 1.5 of its 2
  // seconds X is 15. The wait keeps the sequence alive until then.
  sequence.At(0.5f, TweenScale(node, Vec2(2), 0.5f).OnComplete([&] { sequence.At(0, MoveTo(20, 2)); }))
      .ThenWait(3);
  RunFor(1.5f);
  EXPECT_NEAR(X(), 15, 0.2f);
  EXPECT_EQ(node.LocalScale(), Vec2(2));
}

TEST_F(TweenTest, ACallbackMayRestartOrDiscardItsOwnTween) {
  Tween tween = MoveTo(1, 0.1f);
  tween.OnComplete([&] {
    // The first two completions restart the tween and the third discards it from within its own
    // callback. The new tween started there must still run to its end.
    if (++completions < 3) return void(tween.Restart());
    tween.Discard();
    MoveTo(7, 0.1f);
  });
  RunFor(1);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(X(), 7);
}

TEST_F(TweenTest, APartThatDiscardsItsSequenceEndsTheStepThere) {
  Tween sequence = Tween::Sequence(node);
  // The scale comes first, so its callback discards the sequence before the move gets its last
  // step. X stays where the frame before left it, short of 10, and the sequence's own completion
  // isn't called.
  sequence.Then(TweenScale(node, Vec2(2), 0.5f).OnComplete([&] { sequence.Discard(); }))
      .With(MoveTo(10, 0.5f))
      .OnComplete(count);
  RunFor(1);
  EXPECT_FALSE(sequence);
  EXPECT_GT(X(), 8);
  EXPECT_LT(X(), 10);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, OutlivesDeactivationAndEndsQuietlyWithItsTarget) {
  const Tween playing = MoveTo(10).OnComplete(count);
  // A tween that is both kept and paused must go with its target too, or LiveCount would not fall
  // to 0.
  MoveTo(5).Keep().Pause();
  node.SetActive(false);
  RunFor(0.5f);
  EXPECT_NEAR(X(), 5, 1e-3);
  node.DestroyNow();
  RunFor(1);
  EXPECT_FALSE(playing);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(TheTweenPlayer().LiveCount(), 0);
}

TEST(Curve, PassesThroughItsPointsWithoutOvershooting) {
  const Curve arc({{0, 0}, {0.2f, 1}, {1, 0}});
  EXPECT_FLOAT_EQ(arc.At(0.2f), 1);
  // Past the last point the curve holds that point's value.
  EXPECT_EQ(arc.At(2), 0);
  // A straight line would give 0.5 here, so the curve has to bulge above it without rising past
  // the peak of 1.
  EXPECT_GT(arc.At(0.1f), 0.5f);
  for (float x = 0; x < 1; x += 0.01f) EXPECT_LE(arc.At(x), 1.00001f);
}

}  // namespace
