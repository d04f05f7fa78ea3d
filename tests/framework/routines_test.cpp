/*
 * Exercises coroutines, delayed actions, window pauses and the main-thread queue by stepping
 * frames by hand. Routines count their progress in steps while callbacks leave letters in trace,
 * so a test can tell how far the work got apart from who was notified and when.
 */
#include <thread>

#include "framework/routines/exit_game_helper.h"
#include "framework/routines/kx_loop.h"
#include "framework/routines/routine_ctr.h"
#include "framework/routines/routine_info.h"
#include "support/world_test.h"

namespace {

Routine Count(int* steps, int times) {
  for (int i = 0; i < times; ++i) {
    ++*steps;
    co_yield NextFrame();
  }
}

Routine CountLater(int* steps) {
  co_yield Seconds(100);
  // The nested routine is a local of this coroutine, so it stays alive across the yield that waits
  // for it.
  Routine counting = Count(steps, 3);
  co_yield counting;
}

class RoutinesTest : public WorldTest {
 protected:
  std::function<void()> Note(char mark) {
    return [this, mark] { trace += mark; };
  }

  std::string trace;
  int steps = 0;
};

TEST_F(RoutinesTest, DelayedActionsComeLaterAndFollowTheirOwnClock) {
  // A null action is dropped before it would create the controller.
  RoutineCtr::DelayDoAction(1, nullptr);
  EXPECT_EQ(RoutineCtr::InstanceNotAutoCreate(), nullptr);

  RoutineCtr::DelayDoAction(-1, Note('n'));
  RoutineCtr::DelayDoAction(0.5f, Note('g'));
  RoutineCtr::DelayDoAction(0.5f, true, Note('r'));
  EXPECT_EQ(trace, "");
  Step();
  // At scale 0 the half-second game-time action stands still while the one passed true, on
  // unscaled time, fires; a negative delay has already run in the Step before.
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(trace, "nr");
  Time::SetScale(1);
  RunFor(1);
  EXPECT_EQ(trace, "nrg");
}

TEST_F(RoutinesTest, AWrappedRoutinePausesAndNotifiesAFrameAfterItsStop) {
  const auto info = RoutineCtr::CreateRoutine(Count(&steps, 100));
  info->onFinished.Add(Note('f'));
  EXPECT_TRUE(info->Run());
  EXPECT_FALSE(info->Run());
  info->Pause();
  Step(5);
  info->Unpause();
  Step();
  EXPECT_EQ(steps, 2);

  info->Stop(true);
  EXPECT_EQ(trace, "");
  Step(3);
  EXPECT_EQ(trace, "f");
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutinesTest, RushingARunningRoutineSkipsItsWaitsAndNotifiesOnce) {
  const auto info = RoutineCtr::CreateRoutine(CountLater(&steps));
  info->onFinished.Add(Note('f'));
  info->Run();
  info->ExecuteToEnd(true);
  EXPECT_EQ(steps, 3);
  // Runs past the skipped 100-second wait, so a leftover timer would show up as a second f.
  RunFor(101);
  EXPECT_EQ(trace, "f");
}

TEST_F(RoutinesTest, TimeRestartsOnlyWhenTheLastPausingWindowCloses) {
  const auto show = [](std::string name) {
    auto& window = Node::Create(std::move(name)).Add<Component>();
    ExitGameHelper::NoteShown(window);
    ExitGameHelper::ExitGameBefore(true);
    return &window;
  };
  const Component* pause = show("Pause");
  const Component* cards = show("Cards");
  // This window is hidden without a cancel call; being inactive, it must not hold the pause.
  show("HiddenWithoutAWord")->node().SetActive(false);

  ExitGameHelper::CancleExitGame(pause);
  EXPECT_EQ(Time::Scale(), 0);
  ExitGameHelper::CancleExitGame(cards);
  ExitGameHelper::ExitGameBefore(false);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RoutinesTest, TheMainLoopKeepsItsOrderAcrossThreadsAndFailures) {
  KXLoop::instance();
  std::thread([&] {
    KXLoop::DispatchMainQueue(Note('a'));
    KXLoop::DispatchMainQueue([] { throw std::runtime_error("broken"); });
    KXLoop::DispatchMainQueue([&] { KXLoop::DispatchMainQueue(Note('c')); });
    KXLoop::DispatchMainQueue(Note('b'));
  }).join();

  expectedExceptions = 1;
  Step();
  // The throwing action ends the first frame's work. The second frame runs the nested dispatch,
  // then b, then c, which was queued behind b in that same frame.
  EXPECT_EQ(trace, "a");
  Step();
  EXPECT_EQ(trace, "abc");
}

}  // namespace
