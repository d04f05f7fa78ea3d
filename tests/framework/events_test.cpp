/*
 * Exercises two ways of passing events and a state machine by collecting short traces and
 * comparing them whole. EventDispatcher calls typed handlers held in one chain per event, while
 * KXCenter delivers KXEvent messages by name and priority. They differ in a removal made during
 * delivery: the dispatcher still calls the removed handler in that round, whereas the centre skips
 * it. Both drop a listener whose component has been destroyed.
 */
#include "framework/core/general_fsm.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/kx_center.h"
#include "framework/events/kx_context_data.h"
#include "support/world_test.h"

namespace {

using enum EventNameDataBase;

class Listener : public Component {
 public:
  void Hear() { *heard += node().name; }
  void HearText(std::string_view text, Vec2) { *heard += text; }
  // The name is recorded before the extra action runs, so in a nested send the outer listener
  // comes first in the trace.
  void Receive(KXEvent& message) {
    Hear();
    if (then) then(message);
  }

  // Points at the fixture's string and is set by Make; a Listener added in another way must get it
  // before it hears anything.
  std::string* heard = nullptr;
  std::function<void(KXEvent&)> then;
};

class EventsTest : public WorldTest {
 protected:
  Listener* Make(std::string name) {
    auto& listener = Node::Create(std::move(name)).Add<Listener>();
    listener.heard = &heard;
    return &listener;
  }

  std::string heard;
  EventDispatcher& events = *EventDispatcher::Instance();
  KXCenter& center = *KXCenter::Instance();
  Listener* a = Make("a");
  Listener* b = Make("b");
  Listener* c = Make("c");
};

TEST_F(EventsTest, ATriggerRunsOverTheChainAsItWasAndSurvivesAFailure) {
  events.AddEvent(WaveEnd, a, [&] {
    // This removes a handler that is still waiting its turn and then fails. The trace "bcb" shows
    // that neither cuts the round short.
    events.RemoveEvent(WaveEnd, b, &Listener::Hear);
    throw std::runtime_error("broken");
  });
  for (Listener* listener : {b, c, b}) events.AddEvent(WaveEnd, listener, &Listener::Hear);
  // The failure is caught inside the trigger, and the fixture is told to expect that one
  // exception.
  expectedExceptions = 1;
  events.TriggerEvent(WaveEnd);
  EXPECT_EQ(heard, "bcb");

  a->DestroyNow();
  heard.clear();
  events.TriggerEvent(WaveEnd);
  // The handlers were b, c, b. Leaving "bc" means the removal took the later of b's two entries.
  EXPECT_EQ(heard, "bc");
}

TEST_F(EventsTest, AChainKeepsOneSignatureUntilItIsEmpty) {
  events.AddEvent(WaveEnd, a, &Listener::HearText);
  events.TriggerEvent(WaveEnd, "Mi", Vec2(0));
  // A literal and a std::string both reach the string_view parameter, so the argument types need
  // not match the handler's exactly.
  events.TriggerEvent(WaveEnd, std::string("ss"), Vec2(0));
  // An event that has no listeners is not an error, unlike the call with the wrong arguments
  // below.
  events.TriggerEvent(WaveStart);
  EXPECT_EQ(Log::ErrorCount(), 0);

  events.TriggerEvent(WaveEnd);
  EXPECT_TRUE(Logged("WaveEnd---该事件不存在!"));
  EXPECT_THROW(events.AddEvent(WaveEnd, b, &Listener::Hear), std::bad_cast);
  EXPECT_THROW(events.RemoveEvent(WaveEnd, b, &Listener::Hear), std::bad_cast);

  events.RemoveEvent(WaveEnd, a, &Listener::HearText);
  // Removing the last handler frees the event from its old signature, so one without parameters is
  // now accepted.
  events.AddEvent(WaveEnd, b, &Listener::Hear);
  events.TriggerEvent(WaveEnd);
  EXPECT_EQ(heard, "Missb");
}

TEST_F(EventsTest, MessagesGoByPriorityAndLocalBeforeGlobal) {
  center.AddGlobalListener("x", {a, &Listener::Receive}, 9);
  center.AddListener("x", {a, &Listener::Receive}, 1);
  center.AddListener("x", {b, &Listener::Receive}, 5);
  center.AddListener("x", {c, &Listener::Receive}, 5);
  center.AddListener("x", {a, &Listener::Receive}, 7);
  KXEvent::SendMsg("x");
  // Listeners b and c share a priority and keep the order they were added in. The two a's are one
  // local and one global call: adding a locally a second time brought no extra call.
  EXPECT_EQ(heard, "bcaa");

  // This clears the local listeners only. The next send still reaches the global a, and the one
  // after its destruction reaches nobody.
  center.RemoveAllListener();
  KXEvent::SendMsg("x");
  a->DestroyNow();
  KXEvent::SendMsg("x");
  EXPECT_EQ(heard, "bcaaa");
  EXPECT_THROW(KXEvent(""), std::invalid_argument);
}

TEST_F(EventsTest, AListenerMaySendAndRemoveWithoutCuttingTheDispatchShort) {
  for (Listener* listener : {a, b, c}) center.AddListener("outer", {listener, &Listener::Receive});
  center.AddListener("inner", {Make("i"), &Listener::Receive});
  a->then = [&](KXEvent&) {
    KXEvent::SendMsg("inner", 7);
    // Here b is removed before its turn and stays silent, while c, further down the list, is still
    // called.
    center.RemoveListener("outer", {b, &Listener::Receive});
  };
  c->then = [](KXEvent& message) { message.reply('!'); };
  // The callback receives whatever a listener passes to reply; the cast must name the exact type,
  // here char.
  KXEvent::SendMsg("outer", [&](std::any answer) { heard += std::any_cast<char>(answer); });
  EXPECT_EQ(heard, "aic!");
}

TEST(ContextDataTest, ValuesAreReplacedAndEmptyKeysAndActionsIgnored) {
  KXContextData context("run", 1, {{"gold", 5}, {"", 6}, {"kills", 2}});
  context.Add("gold", 7);
  context.Remove("kills");
  context.AddAction("none", nullptr);
  // Only gold is left: the empty key was never stored and kills was removed. Looking up a missing
  // key gives an empty std::any instead of throwing.
  EXPECT_EQ(std::ranges::distance(context), 1);
  EXPECT_EQ(std::any_cast<int>(context["gold"]), 7);
  EXPECT_FALSE(context["kills"].has_value());
  EXPECT_FALSE(context.ContainsActionKey("none"));
}

NAMED_ENUM(Mood, calm, angry, absent);

class Beast : public Component, public IGeneralFSM<Mood> {
 public:
  void UpdateState(Mood v) override { trace += fmt::format("[{}]", EnumName(v)); }

  // Optional because the machine needs the node, so the test creates it after the component has
  // been added.
  std::optional<GeneralFSM<Beast, Mood>> fsm;
  std::string trace;
};

class Traced : public State_FSM<Beast> {
 public:
  Traced(Beast& beast, std::string name) : State_FSM(beast), name(std::move(name)) {}

  void WhyChange() override { user->trace += name + "?"; }
  // Changing state from within an update makes the machine replace the current state while it is
  // still running it.
  void OnUpdate() override { user->fsm->ChangeState(Mood::angry); }
  void OnStart() override { user->trace += name + "+"; }
  void OnEnd() override { user->trace += name + "-"; }

 private:
  std::string name;
};

class StateMachineTest : public WorldTest {};

TEST_F(StateMachineTest, ChangesRunInOrderAndAnUnknownStateChangesNothing) {
  auto& beast = Node::Create("Beast").Add<Beast>();
  auto& fsm = beast.fsm.emplace(beast.node());
  const auto taken = [&] { return std::exchange(beast.trace, ""); };
  fsm.AddState<Traced>(Mood::calm, "c");
  fsm.AddState<Traced>(Mood::angry, "a");
  EXPECT_THROW(fsm.AddState<Traced>(Mood::calm, "x"), std::invalid_argument);

  // No state has been entered yet, so this update must leave no trace.
  fsm.Update();
  fsm.ChangeState(Mood::calm);
  EXPECT_EQ(taken(), "[calm]c+");
  fsm.Update();
  // The old state ends, the owner is told, and the new one starts. The closing "a?" shows that the
  // same update goes on to question the new state, not the old one.
  EXPECT_EQ(taken(), "c-[angry]a+a?");
  fsm.ChangeState(Mood::angry);
  // Changing to the current state is a full restart, not a no-op.
  EXPECT_EQ(taken(), "a-[angry]a+");
  fsm.ChangeState(Mood::absent);
  EXPECT_EQ(taken(), "");
  EXPECT_TRUE(Logged("该状态不存在：absent"));
}

}  // namespace
