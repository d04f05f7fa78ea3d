/*
 * Checks that scattered sprites depend only on the scatter itself: moving the camera picks out
 * part of one fixed picture, in the same order.
 */
#include "engine/core/random.h"
#include "engine/graphics/graphics_test.h"

namespace {

using ScatterTest = GraphicsTest;

TEST_F(ScatterTest, AViewShowsExactlyItsPartOfTheWholePicture) {
  Place(
      "Scatter: {area: [-30, -30, 60, 60], coats: [{sprites: [Atlas/A/flag], cell: 2, chance: 0.7, "
      "scale: [1, 6], rotation: [0, 90]}]}",
      {3, -2});
  // A copy of the shared generator. Drawing from both at the end shows that scattering took no
  // numbers from it.
  RandomSource untouched = Random();
  camera->halfHeight = 100;
  const std::vector<Rect> whole = Quads();
  // 60 / 2 gives 30 cells a side, and 0.7 of 900 is 630.
  EXPECT_NEAR(whole.size(), 0.7 * 30 * 30, 50);

  camera->halfHeight = 5;
  for (const Vec2 place : {Vec2{0, 0}, Vec2{-11.3f, 7.7f}, Vec2{33, -32}, Vec2{90, 0}}) {
    camera->node().SetPosition(place);
    std::vector<Rect> inView = whole;
    std::erase_if(inView, [&](const Rect& quad) { return !quad.Overlaps(camera->View()); });
    EXPECT_EQ(Quads(), inView);
  }
  EXPECT_EQ(Random().Float(), untouched.Float());
}

TEST_F(ScatterTest, TilesAndStretchedSpritesFillTheirAreas) {
  Place(
      "Scatter: {area: [-2, -1, 4, 3], coats: [{sprites: [Atlas/A/white]}, "
      "{sprites: [Atlas/A/white], areas: [[0, 0, 1, 2]], cell: 1.1, jitter: 0}]}");
  // The first coat is one sprite stretched over its area. In the second, cells of 1.1 are fitted
  // to 1 x 2 as two squares, the upper one first.
  const std::vector<Rect> expected{{{-2, -1}, {2, 2}}, {{0, 1}, {1, 2}}, {{0, 0}, {1, 1}}};
  const std::vector<Rect> quads = Quads();
  ASSERT_EQ(quads.size(), expected.size());
  for (size_t i = 0; i < quads.size(); ++i) {
    EXPECT_LT(Distance(quads[i].min, expected[i].min) + Distance(quads[i].max, expected[i].max), 1e-4f);
  }
}

}  // namespace
