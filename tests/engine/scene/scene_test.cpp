/*
 * Checks in which order nodes and components receive their hooks, and what copying, loading,
 * destroying and reparenting do to them. Probes append one line per hook to a shared Journal; a
 * test steps the world frame by frame and then takes the lines with Heard, which empties the
 * journal for the next check. Hooks from the setup land in the same journal, so a test that
 * doesn't care about them calls Heard once and drops the result. The last two tests use no probes
 * and read positions instead.
 */
#include "engine/scene/scene.h"

#include "engine/core/main_thread.h"
#include "engine/physics/collider.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
  std::vector<std::string> lines;
};

// Writes each hook into the journal, and runs `react` on it.
class HookProbe : public Component {
 public:
  // partnerAtCreation and react stay out of the described fields: Created fills in the one, and a
  // test sets the other by hand.
  void Describe(Fields& fields) override {
    fields("partner", partner);
    fields("others", others);
  }

  Ref<HookProbe> partner;
  std::vector<Ref<Node>> others;
  Ref<HookProbe> partnerAtCreation;
  std::function<void(std::string_view hook)> react;

  void RestLate() { Rest(kLateFrame); }
  void WakeLate() { Wake(kLateFrame); }

 private:
  void Created() override {
    // In kFamily a gets Created before b, so finding b's partner already set here proves that b's
    // fields were bound before the first Created ran.
    if (partner) partnerAtCreation = partner->partner;
    Note("Created");
  }
  void Enabled() override { Note("Enabled"); }
  void Started() override { Note("Started"); }
  void Frame() override { Note("Frame"); }
  void LateFrame() override { Note("LateFrame"); }
  void Disabled() override { Note("Disabled"); }
  void Deactivated() override { Note("Deactivated"); }
  void Destroyed() override { Note("Destroyed"); }
  void AppPaused(bool paused) override { Note(paused ? "Paused" : "Resumed"); }
  void AppQuitting() override { Note("Quitting"); }

  void Note(const std::string& hook) {
    // The line goes in before react runs, so whatever react sets off is journaled after its cause.
    WorldLocal<Journal>().lines.push_back(node().name + " " + hook);
    if (react) react(hook);
  }
};

REGISTER_COMPONENT(HookProbe);

// Partners are paths from the node that holds the component: b is the child and .. the parent, so
// the two probes point at each other. The inactive child carries a probe as well, and its absence
// from the expected lines shows that it gets no hooks.
constexpr char kFamily[] = R"(
name: a
components: {HookProbe: {partner: b}}
children:
  b: {components: {HookProbe: {partner: ..}}}
  asleep: {active: false, components: {HookProbe: {}}}
)";

// Notes each step of a frame that reaches it.
class FrameProbe : public Component {
 public:
  void Note(std::string step) { WorldLocal<Journal>().lines.push_back(std::move(step)); }
  // Both parameters are taken by value because the coroutine outlives this call; a reference to a
  // temporary string would dangle by the time the wait ends.
  Routine NoteAfter(Wait wait, std::string step) {
    co_yield wait;
    Note(step);
  }

 private:
  void Started() override { Note("Started"); }
  void Frame() override { Note("Frame"); }
  void TriggerEntered(Collider&) override { Note("physics"); }
  void LateFrame() override {
    Note("LateFrame");
    // Destroy takes effect at the end of the frame, which is why the end-of-frame routine still
    // gets to run before Destroyed.
    node().Destroy();
  }
  void Destroyed() override { Note("destroyed"); }
};

class SceneTest : public WorldTest {
 protected:
  std::vector<std::string> Heard() { return std::exchange(WorldLocal<Journal>().lines, {}); }
  HookProbe& Probe(const char* name) { return Node::Create(name).Add<HookProbe>(); }
};

TEST_F(SceneTest, HooksRunInOrderFromCopyToDestruction) {
  Node& a = Build(kFamily);
  EXPECT_THAT(Heard(), ElementsAre("a Created", "a Enabled", "b Created", "b Enabled"));
  EXPECT_EQ(a.Get<HookProbe>()->partnerAtCreation, a.Get<HookProbe>()) << "all fields are bound beforehand";

  Step();
  EXPECT_THAT(Heard(),
              ElementsAre("a Started", "b Started", "a Frame", "b Frame", "a LateFrame", "b LateFrame"));

  // The component is switched off before its node, so a's Disabled comes from the first call and
  // isn't repeated by the second. b, still enabled, gets both hooks from its parent's
  // deactivation.
  a.Get<HookProbe>()->SetEnabled(false);
  a.SetActive(false);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a Disabled", "a Deactivated", "b Disabled", "b Deactivated"));

  // a's component is still disabled, so b alone hears Enabled, and it gets no second Started.
  a.SetActive(true);
  const Ref<Node> b = a.Find("b");
  a.Destroy();
  // b outlives the call to Destroy and runs one more Frame and LateFrame. At the end of that step
  // the whole subtree is deactivated before the first Destroyed.
  EXPECT_TRUE(b);
  Step();
  EXPECT_FALSE(b);
  EXPECT_THAT(Heard(), ElementsAre("b Enabled", "b Frame", "b LateFrame", "a Deactivated", "b Disabled",
                                   "b Deactivated", "a Destroyed", "b Destroyed"));
}

TEST_F(SceneTest, AFrameTakesItsStepsInOrder) {
  Node& stage = Node::Create("stage");
  FrameProbe& probe = stage.Add<FrameProbe>();
  // Neither node is moved, so the two circles overlap from the start and the first physics step
  // reports the trigger.
  stage.Add<CircleCollider>().isTrigger = true;
  Node::Create("wall").Add<CircleCollider>();
  // The callbacks are registered in an order unlike the expected one, so the result can't come
  // from the order of registration.
  probe.StartRoutine(probe.NoteAfter(EndOfFrame(), "end of frame"));
  probe.StartRoutine(probe.NoteAfter(NextFrame(), "routine"));
  Timer::After(0, &probe, [&] { probe.Note("timer"); });
  TweenFloat(probe, 0, 1, 1, [&](float) { probe.Note("tween"); });
  MainThreadQueue::Post([&] { probe.Note("queue"); });
  Step();
  EXPECT_THAT(Heard(), ElementsAre("queue", "Started", "Frame", "routine", "timer", "tween", "physics",
                                   "LateFrame", "end of frame", "destroyed"));
}

TEST_F(SceneTest, AResterMissesItsHookUntilWokenAndThenComesLast) {
  HookProbe &a = Probe("a"), &b = Probe("b");
  Step();
  Heard();
  // Resting takes a off the LateFrame list and leaves its Frame alone.
  a.RestLate();
  b.SetEnabled(false);
  b.SetEnabled(true);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("b Disabled", "b Enabled", "a Frame", "b Frame", "b LateFrame"));

  // Enabling again puts a behind b in Frame but doesn't end its rest: LateFrame stays b's until
  // WakeLate. The second WakeLate must add nothing, or a would be called twice in a frame.
  a.SetEnabled(false);
  a.SetEnabled(true);
  Step();
  a.WakeLate();
  a.WakeLate();
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a Disabled", "a Enabled", "b Frame", "a Frame", "b LateFrame", "b Frame",
                                   "a Frame", "b LateFrame", "a LateFrame"));
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndKeepsOutsideReferences) {
  Node& outsider = Node::Create("outsider");
  HookProbe& original = *Build(kFamily).Get<HookProbe>();
  // One reference of each kind: to a node outside the copied tree, to one inside it, and to none.
  original.others = {&outsider, original.node().Find("asleep"), nullptr};

  HookProbe& copy = Clone(original);
  EXPECT_EQ(copy.partner->node().Parent(), &copy.node());
  EXPECT_EQ(copy.partner->partner, &copy);
  EXPECT_THAT(copy.others, ElementsAre(&outsider, copy.node().Find("asleep"), nullptr));
}

TEST_F(SceneTest, AHookMayUndoTheChangeThatCalledIt) {
  Node& a = Build(kFamily);
  a.SetActive(false);
  Heard();
  // react switches the node off while SetActive(true) is still on its way down the tree. b must
  // then hear neither Enabled nor Disabled, and the Step that follows adds no Started or Frame.
  a.Get<HookProbe>()->react = [&](std::string_view hook) {
    if (hook == "Enabled") a.SetActive(false);
  };
  a.SetActive(true);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a Enabled", "a Disabled", "a Deactivated"));
}

TEST_F(SceneTest, AFrameSurvivesDestructionAndExceptionsInItsMidst) {
  HookProbe &killer = Probe("killer"), &victim = Probe("victim");
  Probe("bystander");
  Step();
  Heard();
  // The killer destroys a victim whose Frame is still to come, then its own component, and throws
  // from inside the hook. The objects' memory has to last until the hook is over, as the message
  // reads the victim's name after its destruction. The early return keeps the killer's own
  // Disabled and Destroyed hooks from running all this again.
  killer.react = [&](std::string_view hook) {
    if (hook != "Frame") return;
    victim.node().DestroyNow();
    killer.DestroyNow();
    throw std::runtime_error(victim.node().name + "'s memory is still there");
  };
  Step();
  EXPECT_THAT(Heard(), ElementsAre("killer Frame", "victim Disabled", "victim Deactivated",
                                   "victim Destroyed", "killer Disabled", "killer Deactivated",
                                   "killer Destroyed", "bystander Frame", "bystander LateFrame"));
  // The killer destroyed its component and not its node, so its node and the bystander's are left.
  EXPECT_EQ(TheScene().NodeCount(), 2);
  expectedExceptions = 1;
}

// Without drawing the Gui's pass never runs, so only the gaps' own count keeps its list short.
TEST_F(SceneTest, ComponentsThatComeAndGoLeaveNoPileOfGapsWhenNothingIsDrawn) {
  HookProbe &steady = Probe("steady"), &blinking = Probe("blinking");
  Step();
  Heard();
  // Odd rounds enable and even ones disable, so blinking ends enabled, while the hundred steps all
  // fall in rounds where it is disabled.
  for (int i = 0; i < 10'000; ++i) {
    blinking.SetEnabled(i % 2 == 1);
    if (i % 100 == 0) Step();
  }
  EXPECT_LE(TheScene().GuiListLength(), 4u);
  EXPECT_TRUE(TheScene().WantsGui());

  Heard();
  Step();
  EXPECT_THAT(Heard(),
              ElementsAre("steady Frame", "blinking Frame", "steady LateFrame", "blinking LateFrame"));
  steady.SetEnabled(false);
  blinking.SetEnabled(false);
  // With both probes disabled, gaps that may remain in the list must not count as someone who
  // wants the Gui.
  EXPECT_FALSE(TheScene().WantsGui());
}

TEST_F(SceneTest, TheWorldStandsStillInTheBackgroundAndQuitsOnce) {
  Probe("a");
  Heard();
  // The repeated calls must not repeat their hooks, and the Step in the background brings neither
  // Started nor Frame.
  world->SetInBackground(true);
  world->SetInBackground(true);
  Step();
  world->SetInBackground(false);
  world->Quit();
  world->Quit();
  EXPECT_THAT(Heard(), ElementsAre("a Paused", "a Resumed", "a Quitting"));
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyPersistentRoots) {
  WriteAsset("Next.yaml",
             "children: {x: {components: {HookProbe: {partner: ../y}}}, y: {components: {HookProbe: }}}");
  const Ref<Node> passing = &Node::Create("passing");
  Node::Create("manager").MakePersistent();

  TheScene().Load("Next");
  EXPECT_FALSE(passing);
  // The persistent manager plus x and y: the children at the top of the asset become roots
  // themselves. The passing node is gone as soon as Load returns, without a Step.
  ASSERT_EQ(TheScene().Roots().size(), 3u);
  EXPECT_EQ(&TheScene().FindActive<HookProbe>()->partner->node(), TheScene().Roots()[2]);
}

TEST_F(SceneTest, TransformsFollowTheirParentsAndSurviveReparenting) {
  const auto near = [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-4f; };
  Node& parent = Node::Create("parent");
  Node& child = Node::Create("child", &parent);
  child.SetLocalPosition({1, 0});
  EXPECT_PRED2(near, child.Position(), Vec2(1, 0));

  parent.SetLocalPosition({10, 0});
  parent.SetLocalRotation(90);
  parent.SetLocalScale({-2, 2});
  // The child's (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2), then moved by (10,
  // 0).
  EXPECT_PRED2(near, child.Position(), Vec2(10, -2));
  child.SetRight({3, 4});
  // The direction (3, 4) has the unit vector (0.6, 0.8), and the parent's scale of 2 makes it
  // (1.2, 1.6).
  EXPECT_PRED2(near, child.ToWorld().x, Vec2(1.2f, 1.6f)) << "aiming works below a mirrored parent";

  child.SetParent(nullptr);
  EXPECT_PRED2(near, child.Position(), Vec2(10, -2));
  EXPECT_PRED2(near, child.ToWorld().x, Vec2(1.2f, 1.6f));
  EXPECT_THAT(parent.Children(), IsEmpty());
  // The new parent would be a child of the node itself, which would close a circle.
  EXPECT_THROW(child.SetParent(&Node::Create("grandchild", &child)), std::logic_error);
}

// A world transform is worked out when read, from its ancestors', so whatever moved between two reads must
// show in the second, however far up it was and whatever was read in between.
TEST_F(SceneTest, AReadFollowsEveryAncestorThatMovedSinceTheLastOne) {
  Node& top = Node::Create("top");
  Node& middle = Node::Create("middle", &top);
  Node& leaf = Node::Create("leaf", &middle);
  leaf.SetLocalPosition({1, 0});
  EXPECT_EQ(leaf.Position(), Vec2(1, 0));

  top.SetLocalPosition({0, 5});
  EXPECT_EQ(leaf.Position(), Vec2(1, 5)) << "the middle was not read in between";
  middle.SetLocalPosition({2, 0});
  // Reading the middle brings it up to date, which must not hide from the leaf that it has moved.
  EXPECT_EQ(middle.Position(), Vec2(2, 5));
  EXPECT_EQ(top.Position(), Vec2(0, 5));
  EXPECT_EQ(leaf.Position(), Vec2(3, 5)) << "the middle was read first";
  top.SetLocalScale(2);
  top.SetLocalScale(1);
  EXPECT_EQ(leaf.Position(), Vec2(3, 5)) << "a change undone before the read";

  Node& other = Node::Create("other");
  other.SetLocalPosition({-10, 0});
  EXPECT_EQ(other.Position(), Vec2(-10, 0));
  // Keep::Local leaves the leaf at (1, 0) below a parent at (-10, 0), hence (-9, 0).
  leaf.SetParent(&other, Node::Keep::Local);
  EXPECT_EQ(leaf.Position(), Vec2(-9, 0)) << "a new parent, whatever it has been through";
}

}  // namespace
