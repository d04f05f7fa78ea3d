/*
 * Writes small YAML and text assets to disk, loads them and checks the nodes, components and
 * references that come out. Beast supplies fields of several kinds for the templates to fill in,
 * and its Describe functions tie them to the names used in the YAML. The first test merges
 * templates and inspects a copy of the result, the second checks how faulty files are reported,
 * and the third waits a frame for requests to be answered.
 */
#include "engine/assets/bundle.h"
#include "engine/core/errors.h"
#include "support/world_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// The order matters: the fault for an unknown mood is expected to list the members as "Calm,
// Angry".
NAMED_ENUM(Mood, Calm, Angry);

class Beast : public Component {
 public:
  struct Limb {
    void Describe(Fields& fields) {
      fields("length", length);
      fields("joint", joint);
    }
    float length = 1;
    Ref<Node> joint;
  };

  void Describe(Fields& fields) override {
    fields("life", life);
    fields("mood", mood);
    fields("color", color);
    fields("limbs", limbs);
    fields("young", young);
    fields("diet", diet);
  }

  int life = 1;
  Mood mood = Mood::Calm;
  Color color;
  std::vector<Limb> limbs;
  Ref<Beast> young;
  Ref<RawAsset> diet;
};

REGISTER_COMPONENT(Beast);

class TemplateTest : public WorldTest {};

TEST_F(TemplateTest, ExtendsMergesMapsAndWorksOnChildren) {
  WriteAsset("Grass.txt", "green");
  WriteAsset("Horn.yaml", "{tag: sharp, position: [1, 2], scale: 3}");
  // The joint names Leg before the children section declares it, so references must be resolved
  // once the children exist.
  WriteAsset("Base.yaml", R"(
components:
  Beast: {life: 5, mood: Angry, diet: Grass, limbs: [{length: 2, joint: Leg}]}
children:
  Leg: {}
  Tail: {}
)");
  // Boar changes the life from 5 to 9 but keeps the mood, diet and limbs of Base. Its young is the
  // resource itself, a reference back into a template that is still loading.
  WriteAsset("Monsters/Boar.yaml", R"(
extends: Base
components:
  Beast: {life: 9, color: "#FF000080", young: Monsters/Boar, enabled: false}
children:
  Tail: drop
  Tusk: {extends: Horn, position: [4, 5]}
)");

  Beast* source = LoadResource<Beast>("Monsters/Boar");
  // A loaded template rests inactive; the clone is what gets used.
  EXPECT_FALSE(source->node().IsActive());
  Beast& boar = Clone(*source);
  EXPECT_EQ(boar.node().name, "Boar");
  EXPECT_EQ(boar.life, 9);
  EXPECT_EQ(boar.mood, Mood::Angry);
  // The alpha 80 in hexadecimal is 128 of 255, about 0.502, hence the tolerance.
  EXPECT_NEAR(boar.color.a, 0.5f, 0.01f);
  EXPECT_EQ(boar.diet->bytes, "green");
  EXPECT_FALSE(boar.IsEnabled());

  Node *leg = boar.node().Find("Leg"), *tusk = boar.node().Find("Tusk");
  // Inherited children come before added ones, and the dropped Tail leaves no gap.
  EXPECT_THAT(boar.node().Children(), ElementsAre(leg, tusk));
  EXPECT_EQ(tusk->tag, "sharp");
  EXPECT_EQ(tusk->LocalPosition(), Vec2(4, 5));
  EXPECT_EQ(tusk->LocalScale(), Vec2(3));

  // In the copy, young must lead to the copy itself and not to the source, or the joint found
  // would be the source's Leg.
  EXPECT_EQ(FollowFields(boar, "young.limbs[0].joint"), leg);
  // There is one limb, so index 1 is past the end. The others are a malformed index, an unknown
  // field and a field that holds no object; each gives null instead of throwing.
  for (const char* path : {"limbs[1].joint", "limbs[x]", "wings", "life"}) {
    EXPECT_EQ(FollowFields(boar, path), nullptr) << path;
  }
  EXPECT_EQ(LoadResource<Node>("Monsters/Nobody"), nullptr);
  EXPECT_EQ(LoadResource<RawAsset>("Base"), nullptr);
}

TEST_F(TemplateTest, EveryFaultNamesItsFileAndLine) {
  WriteAsset("Loop.yaml", "tag: x\n\nextends: Loop");
  WriteAsset("Ping.yaml", "extends: Pong");
  WriteAsset("Pong.yaml", "tag: x\nextends: Ping");
  WriteAsset("Rotten.yaml", "components:\n  Beast:\n\n    life: lots");
  const struct {
    const char *yaml, *place, *complaint;
  } cases[] = {
      {"tag: x\ncolour: red", "Faulty.yaml:2:", "unknown key"},
      {"components:\n  Dragon: {}", "Faulty.yaml:2:", "unknown component"},
      {"components:\n  Beast:\n    speed: 1", "Faulty.yaml:3:", "unknown key"},
      {"components:\n  Beast:\n    life: 1.5", "Faulty.yaml:3:", "whole number"},
      {"components:\n  Beast:\n    life: 99999999999", "Faulty.yaml:3:", "out of range"},
      {"components:\n  Beast:\n    mood: Sad", "Faulty.yaml:3:", "Calm, Angry"},
      {"components:\n  Beast:\n    limbs:\n      - {}\n      - 3", "Faulty.yaml:5:", "expected a map"},
      {"components:\n  Beast:\n    life: 1\n    life: 2", "Faulty.yaml:4:", "duplicate key"},
      {"components:\n  Beast:\n    young: Nest/Egg", "Faulty.yaml:3:", "no node or resource"},
      {"children: {Leg: }\ncomponents:\n  Beast: {young: Leg}", "Faulty.yaml:3:", "is no Beast"},
      {"children:\n  Leg: drop", "Faulty.yaml:2:", "expected a map"},
      {"tag: x\nlayer: Sky", "Faulty.yaml:2:", "unknown layer"},
      {"tag: x\nposition: [1, 2, 3]", "Faulty.yaml:2:", "2 numbers"},
      {"tag: x\nextends: Nothing", "Faulty.yaml:2:", "no template"},
      {"children:\n  Leg: {extends: Faulty}", "Faulty.yaml:2:", "extending itself"},
      {"extends: Loop", "Loop.yaml:3:", "extending itself"},
      {"extends: Ping", "Pong.yaml:2:", "extending itself"},
      {"extends: Rotten", "Rotten.yaml:4:", "whole number"},
      {"tag: x\nname: [a", "Faulty.yaml:", "end of sequence"},
      {"# a table\ntype: Ledger", "Faulty.yaml:2:", "unknown table"},
  };
  for (const auto& [yaml, place, complaint] : cases) {
    Reboot();
    WriteAsset("Faulty.yaml", yaml);
    // The second attempt must fail just like the first, so a failed load may not leave a
    // half-built resource behind for later callers.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT([] { TheResources().Load("Faulty"); },
                  ThrowsMessage<ContentError>(AllOf(StartsWith(place), HasSubstr(complaint))))
          << yaml;
    }
  }
}

TEST_F(TemplateTest, RequestsAnswerInALaterFrame) {
  WriteAsset("Note.txt", "hello");
  WriteAsset("pack",
             "Index: {type: BundleManifest, bundles: {a: [b], b: [c, a]}}\nCub: {components: {Beast: }}");
  const LoadRequest note("Note");
  const BundleRequest pack("file://" + platform.assetFolder + "/pack"), missing("file:///nowhere");
  EXPECT_EQ(note.Result(), nullptr);
  Step();
  EXPECT_EQ(note.Result(), LoadResource<RawAsset>("Note"));
  EXPECT_EQ(missing.Result(), nullptr);
  ASSERT_TRUE(pack.Result());
  EXPECT_TRUE(AssetAs<Beast>(pack.Result()->Load("Cub")));
  // The bundles a and b depend on each other, so the walk must end despite the cycle and leave a
  // out of its own dependencies.
  EXPECT_THAT(AssetAs<BundleManifest>(pack.Result()->Load("Index"))->AllDependenciesOf("a"),
              ElementsAre("b", "c"));
}

}  // namespace
