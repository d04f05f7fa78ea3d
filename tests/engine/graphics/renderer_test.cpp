/*
 * Checks the draw lists that the renderer builds, mostly without a graphics device: which quads
 * are in them, in what order, how they are cut and how they join into batches. Squares are placed
 * at whole x positions, so a list of x values tells the order of drawing. Later tests cover the
 * camera's conversions, when a frame is drawn again, and how atlases and baked textures load and
 * fail.
 */
#include <functional>

#include "engine/graphics/graphics_test.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sort_group.h"
#include "engine/graphics/sprite_atlas.h"

namespace {

using testing::ElementsAre;

class RendererTest : public GraphicsTest {
 protected:
  // The tests tell their squares apart by a whole x.
  std::vector<int> DrawnXs() {
    // Rounding lets a test put a square slightly off its number: 5.4 reads as 5 and 5.6 as 6.
    std::vector<int> xs;
    for (const Rect& quad : Quads()) xs.push_back(static_cast<int>(std::round(quad.Center().x)));
    return xs;
  }
};

// The default layer comes before Ground, and Ground before Effects, whatever the order within a
// layer: 99999 is drawn first and -100 last. In Ground the two equal squares keep their order of
// arrival, and their heights do not matter.
TEST_F(RendererTest, SortsByLayerThenOrderThenArrival) {
  Square("sortingLayer: Effects, sortingOrder: -100", {4, 0});
  Square("sortingLayer: Ground, sortingOrder: 1", {3, 0});
  SpriteView& first = Square("sortingLayer: Ground", {1, -2});
  Square("sortingLayer: Ground", {2, 2});
  Square("sortingOrder: 99999", {0, 0});
  EXPECT_THAT(DrawnXs(), ElementsAre(0, 1, 2, 3, 4));

  first.SetEnabled(false);
  EXPECT_THAT(DrawnXs(), ElementsAre(0, 2, 3, 4));
  first.SetEnabled(true);
  // Switching a sprite on again counts as a new arrival, so it now comes after its equal.
  EXPECT_THAT(DrawnXs(), ElementsAre(0, 2, 1, 3, 4));
}

// Squares whose material names no queue, or that have no material, share one between -1 and 5.
// Within a queue, layer and order decide as usual.
TEST_F(RendererTest, LowerRenderQueuesDrawFirstThenLayersAndOrdersAsBefore) {
  for (const auto& [name, queue] : {std::pair{"Late", "7"}, {"Middle", "5"}, {"Early", "-1"}}) {
    WriteAsset(fmt::format("Materials/{}.yaml", name),
               fmt::format("{{type: Material, shader: Additive, renderQueue: {}}}", queue));
  }
  WriteAsset("Materials/Plain.yaml", "{type: Material, shader: Additive}");
  // The queues are met out of order, and each one's squares are out of order by layer.
  Square("material: Materials/Late", {5, 0});
  Square("sortingLayer: Effects, material: Materials/Middle", {4, 0});
  Square("sortingLayer: Ground, sortingOrder: 1, material: Materials/Middle", {3, 0});
  SpriteView& early = Square("sortingLayer: Effects, sortingOrder: 100, material: Materials/Early", {0, 0});
  Square("sortingLayer: Effects", {2, 0});
  Square("sortingLayer: Ground, material: Materials/Plain", {1, 0});
  EXPECT_THAT(DrawnXs(), ElementsAre(0, 1, 2, 3, 4, 5));

  early.material->renderQueue = 10;
  EXPECT_THAT(DrawnXs(), ElementsAre(1, 2, 3, 4, 5, 0)) << "the queue is read as the frame is drawn";
}

// A group that does not hold together only lends its layer to squares that name none. Each of them
// then sorts by its own height, higher ones first: y of 2, 0, -1 and -3 gives 0, 1, 2, 3, across
// both pools. The square in Effects keeps its layer although it is in a group.
TEST_F(RendererTest, ActorsOfDifferentPoolsMingleByHeight) {
  const std::string pool = "SortGroup: {sortingLayer: Actors, holdsTogether: false}";
  Node& goblins = Place(pool);
  Node& bulls = Place(pool);
  Square("", {3, -3}, &goblins);
  Square("", {0, 2}, &goblins);
  Square("", {2, -1}, &bulls);
  Square("sortingLayer: Effects", {4, 4}, &bulls);
  Square("sortingLayer: Actors", {1, 0});
  Square("sortingLayer: Ground", {-1, -4});
  EXPECT_THAT(DrawnXs(), ElementsAre(-1, 0, 1, 2, 3, 4));
}

// Both squares of the hero are drawn at the hero's height, 0, and so between the squares at 1 and
// -1, although their own heights are 4 and -4. Inside the group the sorting order decides, so 1
// comes before 2.
TEST_F(RendererTest, AGroupSortsAsOneUntilItLetsGo) {
  Node& hero = Place("SortGroup: {sortingLayer: Actors}");
  Node& hand = Node::Create("hand", &hero);
  Square("sortingOrder: 1", {2, 4}, &hand);
  Square("", {1, -4}, &hero);
  Square("sortingLayer: Actors", {3, -1});
  Square("sortingLayer: Actors", {0, 1});
  EXPECT_THAT(DrawnXs(), ElementsAre(0, 1, 2, 3));

  hand.SetParent(nullptr);
  // Outside the group the hand's square falls back to the default layer, below Actors. Once the
  // group is gone its other square joins it there, and order 0 goes before order 1.
  EXPECT_THAT(DrawnXs(), ElementsAre(2, 0, 1, 3));
  hero.Get<SortGroup>()->DestroyNow();
  Step();
  EXPECT_THAT(DrawnXs(), ElementsAre(1, 2, 0, 3));
}

// The view reaches 5 units to either side. The square at 5.4 begins at 4.9 and is seen, the one at
// -5.6 ends at -5.1 and is not. Turned by 45 degrees, a square reaches 0.71 from its centre, so
// the one at 5.6 begins at 4.89.
TEST_F(RendererTest, CullsByTurnedBoundsAndByLayer) {
  Square("", {5.4f, 0});
  Square("", {-5.6f, 0});
  Square("", {5.6f, 0}).node().SetRotation(45);
  Square("", {0, 0}).node().layer = 1;
  EXPECT_THAT(DrawnXs(), ElementsAre(5, 6));

  AddCamera("depth: -1, layers: [UI]");
  // The new camera has the lower depth, so its square comes first in the list.
  EXPECT_THAT(DrawnXs(), ElementsAre(0, 5, 6));
  camera->SetEnabled(false);
  EXPECT_THAT(DrawnXs(), ElementsAre(0));
}

TEST_F(RendererTest, OnlyTextureMaterialAndBlendingAfterOpacityBreakABatch) {
  const auto calls = [] { return TheRenderer().BuildDrawList().DrawCalls(); };
  Square("");
  EXPECT_EQ(calls(), 1);
  EXPECT_TRUE(TheRenderer().BuildDrawList().batches().back().state.opaque);
  // Glow alternates between 0 and 1 and still breaks no batch. The flag is partly transparent, so
  // it starts a blended batch after the opaque one.
  for (int i = 0; i < 20; ++i)
    Place("SpriteView: {sprite: Atlas/A/flag, glow: " + std::to_string(i % 2) + "}");
  Square("color: '#ffffff80'");
  EXPECT_EQ(calls(), 2);
  Square("");
  EXPECT_EQ(calls(), 2) << "an opaque sprite looks the same blended, so it joins the batch";
  EXPECT_FALSE(TheRenderer().BuildDrawList().batches().back().state.opaque);
  Place("SpriteView: {sprite: Atlas/B/white}");
  EXPECT_EQ(calls(), 3);
  Material additive(*Shader::Find("Additive"));
  Place("SpriteView: {sprite: Atlas/B/white}").Get<SpriteView>()->material = &additive;
  EXPECT_EQ(calls(), 4);
}

TEST_F(RendererTest, SlicedBordersKeepTheirSizeUntilThereIsNoRoom) {
  SpriteView& view = Square("mode: Sliced, size: [4, 2]");
  std::vector<Rect> quads = Quads();
  ASSERT_EQ(quads.size(), 9u);
  // The first quad is the bottom left corner and the last the top right, so the borders are 0.1
  // left, 0.4 bottom, 0.3 right and 0.2 top.
  EXPECT_LT(Distance(quads.front().Size(), {0.1f, 0.4f}), 1e-4f);
  EXPECT_LT(Distance(quads.back().Size(), {0.3f, 0.2f}), 1e-4f);
  EXPECT_LT(Distance(quads.back().max, {2, 1}), 1e-4f);

  view.size.x = 0.2f;
  quads = Quads();
  // The side borders need 0.4 and get 0.2, so both are halved and the left one is 0.05. The middle
  // column is gone, which leaves two columns of three.
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_NEAR(quads.front().Size().x, 0.05f, 1e-4f);
}

TEST_F(RendererTest, TilesCoverOnlyTheViewAndTheLastIsCut) {
  Square("mode: Tiled, size: [1001, 1.5]");
  const std::vector<Rect> quads = Quads();
  // The tiles start at -500.5, so their edges lie on halves and 11 columns touch the view from -5
  // to 5. The height of 1.5 makes a full row and a cut one.
  EXPECT_EQ(quads.size(), 11u * 2);
  EXPECT_NEAR(quads.back().Size().y, 0.5f, 1e-4f);
}

TEST_F(RendererTest, CameraConvertsPointsWhileDisabled) {
  camera->node().tag = "MainCamera";
  camera->node().SetPosition({10, 20});
  EXPECT_EQ(Camera::Main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  // The view spans x 5 to 15 and y 15 to 25, and screen y counts upwards, so (0, 100) is the top
  // left corner.
  EXPECT_EQ(camera->ScreenToWorld({0, 100}), Vec2(5, 25));
  EXPECT_EQ(camera->WorldToScreen({12.5f, 15}), Vec2(75, 0));
}

TEST_F(RendererTest, APictureLikeTheOneShownIsNotDrawnAgain) {
  SpriteView& square = Square("");
  Material additive(*Shader::Find("Additive"));
  square.material = &additive;
  EXPECT_TRUE(TheRenderer().DrawFrame());
  EXPECT_FALSE(TheRenderer().DrawFrame());
  EXPECT_FALSE(TheRenderer().DrawFrame());

  // Each entry makes one change and draws. A true flag, or a list built by someone else, forces a
  // new drawing although the scene is the same.
  const std::vector<std::pair<std::string, std::function<bool()>>> changes = {
      {"a move",
       [&] {
         return square.node().SetPosition({1, 0}), TheRenderer().DrawFrame();
       }},
      {"a colour",
       [&] {
         return square.color = {1, 0, 0, 1}, TheRenderer().DrawFrame();
       }},
      {"a shader value", [&] { return additive.SetFloat("_Strength", 2), TheRenderer().DrawFrame(); }},
      {"a lost picture", [&] { return TheRenderer().DrawFrame(true); }},
      {"a list built in between", [&] { return TheRenderer().BuildDrawList(), TheRenderer().DrawFrame(); }},
  };
  for (const auto& [change, drawFrame] : changes) {
    EXPECT_TRUE(drawFrame()) << change;
    EXPECT_FALSE(TheRenderer().DrawFrame()) << "after " << change;
  }
  additive.SetFloat("_Strength", 2);
  EXPECT_FALSE(TheRenderer().DrawFrame()) << "a shader value set as it was";
}

TEST_F(RendererTest, BuildingAListDecodesNoPixels) {
  SpriteAtlas atlas({{{"page", 4, 4}}, {{"dot", 0, 0, 0, 4, 4, 0, 0, 100, 100}}}, [](int) {
    // FAIL would return from the lambda without a value, which does not compile here, so the
    // failure is only recorded.
    ADD_FAILURE() << "decoded a page";
    return ImageData(4, 4);
  });
  Square("").sprite = atlas.Find("dot");
  EXPECT_EQ(Quads().size(), 1u);
}

TEST(BakedTextureTest, APrefetchIsHandedOverOnceWithItsFailure) {
  int fetches = 0;
  BakedTexture texture(1, 1, [&] {
    if (++fetches == 1) throw std::runtime_error("unreadable");
    return ImageData(1, 1);
  });
  texture.Prefetch({0, 0});
  // The first call takes over the prefetch together with its exception. The second finds nothing
  // left of it and fetches again, which makes two.
  EXPECT_THROW(texture.Pixels({0, 0}), std::runtime_error);
  EXPECT_EQ(texture.Pixels({0, 0}).front().width, 1);
  EXPECT_EQ(fetches, 2);
}

TEST(AtlasFileTest, RefusesMalformedLines) {
  // In turn: a page without width, a sprite with no page listed, a sprite line cut short, and an
  // unknown word.
  for (const char* text :
       {"page a.png 0 4", "sprite a 0 0 0 1 1 0 0 1 1 0 0 0 0 0", "page a 4 4\nsprite a 0 1", "x"}) {
    EXPECT_THROW(AtlasFile::Parse(text), std::runtime_error) << text;
  }
}

}  // namespace
