/*
 * Steps the world a known number of frames and checks in which of them routines resume and timers
 * call back. Most tests push the current frame number into marks, so the expected lists read as
 * frames; with 60 steps to the second, half a second ends in frame 30. Routines belong to a host
 * component and stop with it, while timers may have an owner or none. A test that throws on
 * purpose sets expectedExceptions to the number of its throws.
 */
#include "engine/assets/resources.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

// g++ 12 gets temporaries with destructors wrong inside a co_yield, so only named ones may be yielded.
template <class T>
concept Yieldable = requires(Routine::promise_type promise, T&& value) {
  // Forwarding keeps apart what is a temporary and what is a named object, so the concept tests
  // the same overload that a co_yield would pick.
  promise.yield_value(std::forward<T>(value));
};
static_assert(Yieldable<Wait> && Yieldable<Routine&> && Yieldable<LoadRequest&>);
static_assert(!Yieldable<Routine> && !Yieldable<LoadRequest>);

class RoutineTest : public WorldTest {
 protected:
  Routine MarkAfter(Wait wait) {
    co_yield wait;
    marks.push_back(Time::FrameNumber());
  }

  // The action may stop this very routine. The mark after it shows that the body runs on to its
  // next wait, and a -1 would show that it was resumed after that.
  Routine DoThenWait(std::function<void()> action) {
    co_yield NextFrame();
    action();
    marks.push_back(Time::FrameNumber());
    co_yield NextFrame();
    marks.push_back(-1);
  }

  Routine Outer() {
    // The inner routine needs a name, as a temporary can't be yielded.
    Routine inner = MarkAfter(Seconds(0.5f));
    co_yield inner;
    marks.push_back(Time::FrameNumber());
    throw std::runtime_error("broken");
  }

  Component& NewHost() { return Node::Create("host").Add<Component>(); }

  std::vector<int64_t> marks;
};

TEST_F(RoutineTest, EveryWaitEndsInALaterFrameAndOnlyGameTimeStandsStill) {
  Component& host = NewHost();
  for (Wait wait : {Seconds(0), Seconds(1), RealSeconds(0.5f), NextFrame(), EndOfFrame()}) {
    host.StartRoutine(MarkAfter(wait));
  }
  Time::SetScale(0);
  Step(100);
  Time::SetScale(1);
  Step(100);
  // The next-frame and end-of-frame waits end in frame 1, and the real half second in frame 30.
  // Both waits in game time stand still for 100 frames, even the one of zero seconds, which ends
  // in 101 when the clock moves again. The full second needs 60 moving frames, 101 to 160.
  EXPECT_THAT(marks, ElementsAre(1, 1, 30, 101, 160));
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsOnToItsNextWait) {
  RoutineId id;
  const std::function<void(Component&)> endings[] = {
      [&](Component& host) { host.StopRoutine(id); },
      [](Component& host) { host.node().SetActive(false); },
      [](Component& host) { host.node().SetActive(false), host.node().SetActive(true); },
      [](Component& host) { host.node().Destroy(); },
      [](Component& host) { host.node().DestroyNow(); },
  };
  for (const auto& ending : endings) {
    marks.clear();
    Component& host = NewHost();
    // The action reads id by reference when the routine is first resumed, by which time
    // StartRoutine has returned and set it.
    id = host.StartRoutine(DoThenWait([&] { ending(host); }));
    Step(3);
    // The wait ends in the first of the three steps, two frames before the current one.
    EXPECT_THAT(marks, ElementsAre(Time::FrameNumber() - 2));
    EXPECT_FALSE(id.IsRunning());
  }
}

TEST_F(RoutineTest, ADisabledHostKeepsItsRoutinesAndAnInactiveOneStartsNone) {
  Component& host = NewHost();
  host.StartRoutine(MarkAfter(NextFrame()));
  host.SetEnabled(false);
  Step();
  host.node().SetActive(false);
  // An inactive host hands back an id that tests false, and the later Step adds no mark.
  EXPECT_FALSE(host.StartRoutine(MarkAfter(NextFrame())));
  Step();
  EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(RoutineTest, AnOuterRoutineGoesOnInTheFrameInWhichItsInnerOneEnds) {
  const RoutineId id = NewHost().StartRoutine(Outer());
  Step(40);
  EXPECT_THAT(marks, ElementsAre(30, 30));
  EXPECT_FALSE(id.IsRunning());
  expectedExceptions = 1;

  Routine byHand = Outer();
  EXPECT_TRUE(byHand.Step());
  // The outer routine shows the wait of the inner one that it is waiting for.
  EXPECT_EQ(byHand.Waiting().seconds, 0.5f);
  // Stepping by hand doesn't check the time: this call ends the inner routine at once, and the
  // outer one goes on to its throw. After that it counts as finished.
  EXPECT_THROW(byHand.Step(), std::runtime_error);
  EXPECT_FALSE(byHand.Step());
}

TEST_F(RoutineTest, TimersRepeatWithoutDriftUntilCancelledOrOrphaned) {
  const auto mark = [this] { marks.push_back(Time::FrameNumber()); };
  // Declared before it is set, because the callback refers to it in order to cancel itself at its
  // third call.
  Timer repeating;
  repeating = Timer::Start({.seconds = 0.5f, .repeats = true, .onComplete = [&] {
                              mark();
                              if (marks.size() == 3) repeating.Cancel();
                            }});
  Node& owner = Node::Create("owner");
  const Timer orphaned = Timer::After(0.1f, &owner, mark);
  // The owner goes before the timer is due, so the timer ends without calling back.
  owner.DestroyNow();
  Step(200);
  EXPECT_THAT(marks, ElementsAre(30, 60, 90));
  EXPECT_TRUE(orphaned.IsDone());

  const Timer paused = Timer::After(0.1f, nullptr, mark);
  Timer::Start({.seconds = 0.1f, .realTime = true, .onComplete = mark});
  repeating.Cancel();  // a stale handle must not reach the timer that has its record now
  Time::SetScale(0);
  Step(10);
  // A tenth of a real second is 6 frames, counted from frame 200. The timer in game time makes no
  // headway at scale 0.
  EXPECT_THAT(marks, ElementsAre(30, 60, 90, 206));
  EXPECT_FALSE(paused.IsDone());
}

// Within a step, a timer that a callback cancels is never called, whether its turn has come or not, and
// one that a callback starts waits for the next step.
TEST_F(RoutineTest, TimersCancelledOrStartedByACallbackOfTheSameStep) {
  std::vector<std::string> calls;
  // The callbacks hold these by reference, so they see the handles assigned further down.
  Timer waiting, cancelledAhead;
  waiting = Timer::After(5 * kFrameSeconds, nullptr, [&] { calls.push_back("waiting"); });
  Timer::After(kFrameSeconds, nullptr, [&] {
    calls.push_back("first");
    cancelledAhead.Cancel();
    // Even with no delay the new timer waits for the next step, so a timer that starts another one
    // can't keep a single step going forever.
    Timer::After(0, nullptr, [&] { calls.push_back("started"); });
  });
  cancelledAhead = Timer::After(kFrameSeconds, nullptr, [&] { calls.push_back("cancelled ahead"); });
  Timer::After(kFrameSeconds, nullptr, [&] {
    calls.push_back("third");
    waiting.Cancel();
  });
  Step();
  EXPECT_THAT(calls, ElementsAre("first", "third"));
  Step(10);
  EXPECT_THAT(calls, ElementsAre("first", "third", "started"));
  EXPECT_EQ(TheTimers().RunningCount(), 0);

  // Let go soon, not at the end that it would have had.
  Timer::After(1000, nullptr, [&] { calls.push_back("far"); }).Cancel();
  Step(100);
  EXPECT_EQ(TheTimers().RunningCount(), 0);
}

TEST_F(RoutineTest, ATimerShowsItsProgressEveryFrameAndNeverPastItsEnd) {
  std::vector<float> progress;
  const Timer timer =
      Timer::Start({.seconds = 2.5f * kFrameSeconds,
                    .onComplete = [&] { progress.push_back(-1); },
                    .onFrame = [&](float elapsed) { progress.push_back(elapsed / kFrameSeconds); }});
  Step(5);
  // The third frame would reach 3 but is held at the timer's length of 2.5, and onFrame gets that
  // value before onComplete is called.
  EXPECT_THAT(progress, ElementsAre(testing::FloatEq(1), testing::FloatEq(2), testing::FloatEq(2.5f), -1));
  EXPECT_TRUE(timer.IsDone());
}

TEST_F(RoutineTest, WhatATimerOrATweenThrowsIsCountedAndTheRestGoesOn) {
  Timer::After(0, nullptr, [] { throw std::runtime_error("timer"); });
  TweenFloat(NewHost(), 0, 1, 1, [](float) { throw std::runtime_error("tween"); });
  Timer::After(kFrameSeconds, nullptr, [this] { marks.push_back(Time::FrameNumber()); });
  Step(2);
  EXPECT_THAT(marks, ElementsAre(1));
  // One throw from the timer and two from the tween, which carries on after its first and throws
  // again in the second frame.
  EXPECT_EQ(Log::ExceptionCount(), 3);
  expectedExceptions = 3;
}

}  // namespace
