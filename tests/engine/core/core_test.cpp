/*
 * Checks the basic services that the engine builds on: signals, weak references, the work crew,
 * enum names, random numbers and the queue for the main thread. The signal tests have handlers
 * append letters to a string, so that a single comparison shows who was called and in what order.
 * Tests that need frames or the random source run in a world, the others stand alone.
 */
#include <set>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/main_thread.h"
#include "engine/core/work_crew.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

class CoreTest : public WorldTest {};

// Being an Object lets a signal notice when the listener is gone.
struct Listener : Object {
  explicit Listener(std::string& heard, char mark) : heard(heard), mark(mark) {}
  void Hear() { heard += mark; }

  std::string& heard;
  char mark;
};

TEST(Signal, KeepsOrderAndDuplicatesAndRemovesTheLastEqualHandler) {
  std::string heard;
  Listener a(heard, 'a'), b(heard, 'b'), stranger(heard, 's');
  Signal<> signal;
  for (Listener* listener : {&a, &b, &a}) signal.Add(listener, &Listener::Hear);
  signal.Add(&b, [&] { heard += 'B'; });
  signal();
  // The rounds give "abaB", then "abB" without the last a, then "a" once both handlers of b are
  // gone. Removing the stranger, which was never added, changes nothing.
  signal.Remove(&a, &Listener::Hear);
  signal.Remove(&stranger, &Listener::Hear);
  signal();
  signal.RemoveAll(&b);
  signal();
  EXPECT_EQ(heard, "abaBabBa");
}

TEST(Signal, ADispatchRunsOverTheListAsItWas) {
  std::string heard;
  Listener leaving(heard, 'l'), joining(heard, 'j');
  Signal<> signal;
  signal.Add([&] {
    // The nested dispatch calls this handler again; the string is no longer empty then, which ends
    // the recursion.
    if (!heard.empty()) return;
    heard += '(';
    signal.Remove(&leaving, &Listener::Hear);
    for (int i = 0; i < 3; ++i) signal.Add(&joining, &Listener::Hear);
    // The inner dispatch sees the changed list and calls joining three times. The outer one goes
    // on over its old list, so leaving is still heard and joining is not.
    signal();
    heard += ')';
  });
  signal.Add(&leaving, &Listener::Hear);
  signal();
  EXPECT_EQ(heard, "(jjj)l");
}

TEST(Signal, AHandlerEndsWithItsOwnerEvenInMidDispatch) {
  std::string heard;
  auto owner = std::make_unique<Listener>(heard, 'o');
  Signal<> signal;
  // The first handler destroys the owner of the two after it, so neither may run, and both must be
  // gone from the count.
  signal.Add([&] { owner.reset(); });
  signal.Add(owner.get(), &Listener::Hear);
  signal.Add(owner.get(), [&] { heard += 'x'; });
  signal();
  EXPECT_EQ(heard, "");
  EXPECT_EQ(signal.Count(), 1u);
}

TEST(Ref, StaysAbsentWhenAnotherObjectTakesItsPlace) {
  auto object = std::make_unique<Object>();
  const Ref<Object> ref = object.get();
  EXPECT_TRUE(ref);
  object.reset();
  // The new object may get the address of the old one, so a reference that compared addresses
  // alone would come back to life.
  object = std::make_unique<Object>();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_THROW(ref->ClassName(), std::logic_error);
}

// Eleventh follows its predecessor and becomes 11, while values in the gap, such as 3, have no
// name.
NAMED_ENUM(Sample, First, Tenth = 10, Eleventh, Below = -1, );

TEST(WorkCrew, RunsEachPartOnceOnTheCrewRoundAfterRound) {
  for (const int workers : {0, 3}) {
    WorkCrew crew(workers);
    // The calling thread counts as a member, so a crew without workers can still do the work.
    EXPECT_EQ(crew.Size(), workers + 1);
    for (const int parts : {0, 1, 2, 7, 50}) {
      std::vector<int> runs(static_cast<size_t>(parts));
      // Each part writes to its own element, so the threads need no lock.
      crew.ForEach(parts, [&](int part) { ++runs[static_cast<size_t>(part)]; });
      EXPECT_EQ(std::ranges::count(runs, 1), parts) << workers << " workers, " << parts << " parts";
    }
  }
}

TEST(EnumNames, FollowExplicitValues) {
  EXPECT_EQ(EnumName(Sample::Eleventh), "Eleventh");
  EXPECT_EQ(EnumName(static_cast<Sample>(3)), "");
  EXPECT_EQ(ParseEnum<Sample>("Below"), Sample::Below);
  EXPECT_EQ(ParseEnum<Sample>("Ten"), std::nullopt);
  EXPECT_EQ(EnumMembers<Sample>().size(), 4u);
}

TEST_F(CoreTest, RandomDrawsKeepTheirBoundsAndFollowOnlyTheSeed) {
  const auto draw = [] {
    std::vector<int> numbers;
    for (int i = 0; i < 200; ++i) numbers.push_back(Random().Int(-2, 2));
    return numbers;
  };
  const std::vector<int> first = draw();
  // The upper bound is exclusive: Int(-2, 2) never gives 2.
  EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-2, -1, 0, 1));

  Reboot();
  // A cosmetic draw must not shift the sequence of the game's own source.
  CosmeticRandom().Float();
  EXPECT_EQ(draw(), first);
  Reboot({.seed = 2});
  EXPECT_NE(draw(), first);
}

TEST_F(CoreTest, PostedWorkRunsInTheNextFrameInOrderAndPastAFailure) {
  std::vector<int> ran;
  std::thread([&] {
    MainThreadQueue::Post([&] { ran.push_back(1); });
    MainThreadQueue::Post([] { throw std::runtime_error("broken"); });
    MainThreadQueue::Post([&] { ran.push_back(2); });
  }).join();
  EXPECT_TRUE(ran.empty());
  Step();
  EXPECT_THAT(ran, ElementsAre(1, 2));
  EXPECT_EQ(Log::ExceptionCount(), 1);
  expectedExceptions = 1;
}

TEST_F(CoreTest, AFatalErrorStopsTheWorld) {
  MainThreadQueue::Post([] { throw FatalError("no table"); });
  Step(3);
  EXPECT_EQ(world->Failure(), "no table");
  // Three steps are asked for, but the failure in the first frame keeps the count at 1.
  EXPECT_EQ(Time::FrameNumber(), 1);
  expectedExceptions = 1;
}

}  // namespace
