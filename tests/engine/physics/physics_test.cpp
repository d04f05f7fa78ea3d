/*
 * Checks contacts between colliders, the pushing apart of bodies, and overlap queries. Most tests
 * place colliders with a Sensor, step the world and compare the Sensor's log, so one string shows
 * which events came, in what order and how often. The harder cases have callbacks that switch off
 * or destroy things in the middle of a contact. The larger tests compare the grid with a plain
 * check of each pair, and a crowd pushed on several threads with the same crowd on one.
 */
#include <set>

#include "engine/core/work_crew.h"
#include "engine/physics/collider_group.h"
#include "engine/physics/queries.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

class Sensor : public Component {
 public:
  std::string heard;  // '+' entered, '=' stayed, '-' exited, each followed by the other's name
  // Follows from entries and exits alone, so a lost or doubled event leaves it wrong.
  std::set<const Collider*> touching;
  std::function<void(Collider&)> onEnter;
  std::function<void(Collider&)> onExit;

  void RestStays() { Rest(kTriggerStayed); }
  void WakeStays() { Wake(kTriggerStayed); }

 private:
  void TriggerEntered(Collider& other) override {
    heard += "+" + other.node().name;
    touching.insert(&other);
    // Comes last, because the callback may destroy this component.
    if (onEnter) onEnter(other);
  }
  void TriggerStayed(Collider& other) override { heard += "=" + other.node().name; }
  void TriggerExited(Collider& other) override {
    heard += "-" + other.node().name;
    touching.erase(&other);
    if (onExit) onExit(other);
  }
};

class PhysicsTest : public WorldTest {
 protected:
  PhysicsTest() {
    // Ghost meets nothing. Layer numbers follow the order of the names, so Shot is 1.
    WriteAsset("Config/Layers.yaml",
               "{type: Layers, names: [Default, Shot, Ghost], meets: {Default: [Default, Shot]}}");
  }

  template <class Kind = CircleCollider>
  Kind& Place(const char* name, Vec2 position, bool isTrigger) {
    Node& node = Node::Create(name);
    node.SetPosition(position);
    node.Add<Sensor>();
    // Only solid colliders get a body. A trigger takes part in contacts but is not pushed.
    if (!isTrigger) node.Add<Body>();
    Kind& collider = node.Add<Kind>();
    collider.isTrigger = isTrigger;
    return collider;
  }

  static Sensor& SensorOf(const Collider& collider) { return *collider.node().Get<Sensor>(); }
  // Empties the log as it reads it, so each check covers only what happened since the last one.
  static std::string Heard(const Collider& collider) { return std::exchange(SensorOf(collider).heard, ""); }
};

// Off and on between two steps still counts as an end and a new beginning. Nothing is told while
// time stands still, since no physics step runs. On the next step `b` hears both, but `a`, which
// was switched off itself, hears only the entry.
TEST_F(PhysicsTest, SwitchingAColliderOffAndOnBeginsItsContactAgain) {
  Collider &a = Place("a", {0, 0}, true), &b = Place("b", {0.5f, 0}, false);
  Step(2);
  EXPECT_EQ(Heard(a), "+b=b");
  EXPECT_EQ(Heard(b), "+a=a");

  a.SetEnabled(false);
  a.SetEnabled(true);
  Time::SetScale(0);
  Step();
  EXPECT_EQ(Heard(b), "");
  Time::SetScale(1);
  Step();
  EXPECT_EQ(Heard(a), "+b");
  EXPECT_EQ(Heard(b), "-a+a");

  a.node().Destroy();
  Step(3);
  // Destroy takes effect later than the call, so one more stay comes before the exit.
  EXPECT_EQ(Heard(b), "=a-a");
}

// Both targets are 0.6 away and would touch the bullet in the same step. Its first callback
// switches it off, so `y` hears nothing, while `x` still gets the exit that belongs to its entry.
TEST_F(PhysicsTest, ABulletSpentOnItsFirstHitTouchesNothingElse) {
  Collider &first = Place("x", {0.6f, 0}, false), &second = Place("y", {-0.6f, 0}, false);
  Collider& bullet = Place("b", {0, 0}, true);
  SensorOf(bullet).onEnter = [&](Collider&) { bullet.node().SetActive(false); };
  Step(2);
  EXPECT_EQ(Heard(bullet), "+x");
  EXPECT_EQ(Heard(first), "+b-b");
  EXPECT_EQ(Heard(second), "");
}

TEST_F(PhysicsTest, AColliderDestroyedByItsOwnCallbackEndsItsContactOnce) {
  Collider& firm = Place("f", {0.5f, 0}, false);
  for (const bool onExit : {false, true}) {
    Collider& doomed = Place("d", {0, 0}, true);
    (onExit ? SensorOf(doomed).onExit : SensorOf(doomed).onEnter) = [&](Collider&) {
      doomed.node().DestroyNow();
    };
    // Becomes null once the node is destroyed. In the first round that happens on entry; in the
    // second the node is still there and is moved away to bring about its exit.
    const Ref<Node> node = &doomed.node();
    Step();
    if (node) node->SetPosition({9, 0});
    Step(2);
    EXPECT_EQ(Heard(firm), "+d-d") << (onExit ? "on its exit" : "on its entry");
  }
}

TEST_F(PhysicsTest, EachComponentHearsAContactThoughAnEarlierOneLeavesOnHearingIt) {
  Place("s", {0.5f, 0}, false);
  Node& node = Node::Create("t");
  Sensor &leaving = node.Add<Sensor>(), &staying = node.Add<Sensor>();
  node.Add<CircleCollider>().isTrigger = true;
  // The component removes itself while the contact is being handed round, which must not make the
  // one after it miss its turn.
  leaving.onEnter = [&](Collider&) { leaving.DestroyNow(); };
  Step();
  EXPECT_EQ(staying.heard, "+s");
}

TEST_F(PhysicsTest, AComponentAddedToANodeThatHeardNothingOfALastingContactHearsIt) {
  Collider& firm = Place("f", {0.5f, 0}, false);
  Node& node = Node::Create("t");
  node.Add<CircleCollider>().isTrigger = true;
  Step(3);
  Sensor& late = node.Add<Sensor>();
  Step(2);
  // The contact began before the component came, so it hears stays but no entry. The other side
  // heard all five steps.
  EXPECT_EQ(late.heard, "=f=f");
  EXPECT_EQ(Heard(firm), "+t=t=t=t=t");
}

// While the hook rests the entry is still heard, and the stays of those three steps are skipped.
// Only the two steps after waking add theirs.
TEST_F(PhysicsTest, AComponentThatWakesItsStayHookHearsLastingContactsAgain) {
  Place("f", {0.5f, 0}, false);
  Node& node = Node::Create("t");
  Sensor& sensor = node.Add<Sensor>();
  node.Add<CircleCollider>().isTrigger = true;
  sensor.RestStays();
  Step(3);
  sensor.WakeStays();
  Step(2);
  EXPECT_EQ(sensor.heard, "+f=f=f");
}

TEST(Shape, BoxesAreTestedAsTheyAreTurned) {
  const Shape beam{.center = {0, 0}, .halfSize = {5, 0.5f}, .axis = DirectionAt(45)};
  EXPECT_TRUE(Separation(Shape::Circle({3, 3}, 0.1f), beam));
  // The beam runs along x = y. (3, -3) is 4.24 from that line, more than the radius of 2 and the
  // half width of 0.5 together.
  EXPECT_FALSE(Separation(Shape::Circle({3, -3}, 2), beam));
  // The box's nearest corner is (2.5, 2), 0.35 from the line and within the half width. One half
  // lower, the corner (2.5, 1.5) is 0.71 away and misses.
  EXPECT_TRUE(Separation(beam, {.center = {3, 1.5f}, .halfSize = {0.5f, 0.5f}}));
  EXPECT_FALSE(Separation(beam, {.center = {3, 1}, .halfSize = {0.5f, 0.5f}}));

  Shape stuck = Shape::Circle({1, 1.2f}, 1);
  // The separation is the push that just frees the first shape, so the centre ends one radius from
  // the beam.
  stuck.center += *Separation(stuck, beam);
  EXPECT_NEAR(Distance(stuck.center, beam.ClosestPoint(stuck.center)), 1, 1e-4);
}

TEST_F(PhysicsTest, TheGridFindsExactlyWhatBruteForceFinds) {
  RandomSource& random = Random();
  std::vector<Collider*> all;
  for (int i = 0; i < 300; ++i) {
    Collider& collider =
        i % 3 ? static_cast<Collider&>(Place("c", {}, true)) : Place<BoxCollider>("b", {}, true);
    collider.isTrigger = random.Int(0, 3) > 0;  // none has a body, so nothing is pushed
    collider.offset = random.InCircle();
    collider.node().layer = random.Int(0, 5) % 3;
    all.push_back(&collider);
  }

  // The same colliders are thrown from crowded to very sparse places, so each round also has to
  // end the contacts of the last.
  for (const float spread : {2.0f, 15.0f, 14.0f, 60.0f, 5000.0f}) {
    for (Collider* collider : all) {
      collider->node().SetPosition(random.InCircle() * spread);
      collider->node().SetRotation(random.Float(0, 360));
      // Negative widths mirror a shape, and now and then one is 25 high, far larger than the rest.
      collider->node().SetLocalScale({random.Float(-2, 2), random.Int(0, 20) ? random.Float(0.1f, 2) : 25});
    }
    Step();
    for (const Collider* a : all) {
      std::set<const Collider*> expected;
      for (const Collider* b : all) {
        const bool meet = TheLayers().MetBy(a->node().layer).Has(b->node().layer);
        // Two solid colliders tell each other nothing here, so at least one has to be a trigger.
        if (a != b && meet && (a->isTrigger || b->isTrigger) &&
            Separation(a->WorldShape(), b->WorldShape())) {
          expected.insert(b);
        }
      }
      ASSERT_EQ(SensorOf(*a).touching, expected) << spread;
    }
  }
}

TEST_F(PhysicsTest, ACrowdSurroundsAFirmBodyAndComesToRest) {
  Collider& hero = Place("hero", {0, 0}, false);
  // Without an active body the hero cannot be pushed, so the crowd has to yield.
  hero.node().Get<Body>()->SetEnabled(false);
  std::vector<Node*> crowd;
  // All 200 start on one spot and have to be parted first.
  for (int i = 0; i < 200; ++i) crowd.push_back(&Place("m", {9, 0}, false).node());

  constexpr float kStride = 3 * kFrameSeconds;
  float lastMoves = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    std::vector<Vec2> before;
    for (Node* node : crowd) {
      before.push_back(node->Position());
      node->Move(Normalized(-node->Position()) * kStride);
    }
    Step();
    // Starts again each frame, so what remains is the last frame's total. It counts walking and
    // pushing together: members that hardly move at the end have come to rest.
    lastMoves = 0;
    for (size_t i = 0; i < crowd.size(); ++i) lastMoves += Distance(before[i], crowd[i]->Position());
  }

  EXPECT_EQ(hero.node().Position(), Vec2(0));
  EXPECT_LT(lastMoves / static_cast<float>(crowd.size()), kStride / 4) << "it jitters";
  Vec2 sum(0);
  for (Node* a : crowd) {
    sum += a->Position();
    EXPECT_GT(Length(a->Position()), 0.6f);
    for (Node* b : crowd) ASSERT_TRUE(a == b || Distance(a->Position(), b->Position()) > 0.4f);
  }
  // Spread evenly around the hero, the places would average to about zero.
  EXPECT_LT(Length(sum) / static_cast<float>(crowd.size()), 2) << "it stays on one side";
}

// A crowd of discs drawn to the middle and pushed apart in bands on the crew, step after step; a few of
// them firm, a few pairs on the very same spot. The places come back in the order of the discs.
std::vector<Vec2> PushedInBands(WorkCrew& crew) {
  constexpr int kCount = 3000;
  constexpr int kSteps = 20;
  constexpr float kStride = 3 * kFrameSeconds;
  // The fixed seed gives each call the same crowd.
  RandomSource random(5);
  std::vector<Vec2> places;
  // Discs 1, 501 and so on repeat the place before them. The first to do so is 1, so `back` has a
  // disc to return.
  for (int i = 0; i < kCount; ++i) places.push_back(i % 500 == 1 ? places.back() : random.InCircle() * 40.0f);
  ColliderGroup group;
  for (int step = 0; step < kSteps; ++step) {
    group.Clear();
    for (int i = 0; i < kCount; ++i) {
      const Vec2 place = places[i] - Normalized(places[i]) * kStride;
      // Every 200th disc has no inverse mass and is firm, 15 in all.
      const float inverseMass = i % 200 ? 1 : 0;
      group.Add({Shape::Circle(place, 0.5f), nullptr, static_cast<uint64_t>(i + 1), inverseMass, place});
    }
    group.PushApart(crew);
    group.ForEach(
        [&](ColliderGroup::Member& member) { places[member.activation - 1] = member.shape.center; });
  }
  return places;
}

TEST(ColliderGroup, ACrowdPushedInBandsComesOutTheSameOnAnyCrewAndApart) {
  WorkCrew alone(0), crew(3);
  const std::vector<Vec2> expected = PushedInBands(alone), places = PushedInBands(crew);
  int differing = 0;
  // Compared exactly, without a tolerance: the number of threads may not change even the rounding.
  for (size_t i = 0; i < places.size(); ++i) differing += places[i] != expected[i];
  EXPECT_EQ(differing, 0) << "of " << places.size();

  float closest = 1;
  for (size_t i = 0; i < places.size(); ++i) {
    for (size_t j = 0; j < i; ++j) closest = std::min(closest, Distance(places[i], places[j]));
  }
  EXPECT_GT(closest, 0.6f) << "in one piece, none comes closer than 0.69";
}

TEST_F(PhysicsTest, OverlapQueriesSeeThePresentAndHonourTheMask) {
  Collider &near = Place("a", {2, 0}, false), &shot = Place("b", {9, 0}, true);
  Place("c", {3, 0}, false);
  Step();
  shot.node().layer = 1;
  // No step follows the move, so the queries must read the current place and layer.
  shot.node().SetPosition({0, 1});

  // The null entry shows that a query replaces what is in the list instead of adding to it.
  std::vector<Collider*> found{nullptr};
  OverlapCircle({0, 0}, 2, found);
  EXPECT_THAT(found, ElementsAre(&near, &shot));
  OverlapCircle({0, 0}, 2, found, LayerMask::Of("Shot"));
  EXPECT_THAT(found, ElementsAre(&shot));
}

}  // namespace
