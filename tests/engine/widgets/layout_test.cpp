/*
 * Builds small widget trees from YAML text and compares their rectangles with numbers worked out
 * by hand. A built root is centred on the origin with y pointing up, so a 1000 by 600 root spans
 * -500 to 500 and -300 to 300. Anchored rectangles follow a change at once, whereas grids and rows
 * place their children during Step. The canvas tests go on to screen pixels and to the vertices of
 * the draw list.
 */
#include "engine/core/errors.h"
#include "engine/graphics/renderer.h"
#include "support/ui_test.h"

namespace {

using LayoutTest = UITest;

// Neither pointer is tested, so the path has to exist and its node must carry a UIRect.
UIRect& RectAt(Node& root, std::string_view path) { return *root.Find(path)->Get<UIRect>(); }

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsEvenWhileInactive) {
  Node& root = Build(R"(
components: {UIRect: {size: [1000, 600]}}
children:
  Corner: {components: {UIRect: {anchor: TopRight, pivot: TopRight, at: [-10, -20], size: [100, 50]}}}
  Bar:
    active: false
    components: {UIRect: {anchor: BottomEdge, pivot: Bottom, margin: [30, 0, 10, 0], size: 80}}
    children:
      Half: {components: {UIRect: {anchor: [0.5, 0, 1, 1], margin: 5}}})");
  // The parent's corner (500, 300) plus the offset puts the pivot at (490, 280); taking off the
  // size of 100 by 50 gives (390, 230).
  EXPECT_THAT(RectAt(root, "Corner").WorldArea().min, IsAt(390, 230));
  // Bar spans x -470 to 490 and y -300 to -220. Half begins at its middle, x = 10, and the margin
  // of 5 makes that 15.
  EXPECT_THAT(RectAt(root, "Bar/Half").WorldArea().min, IsAt(15, -295));
  EXPECT_THAT(RectAt(root, "Bar/Half").WorldArea().max, IsAt(485, -225));

  root.Get<UIRect>()->SetSize({400, 400});
  EXPECT_THAT(RectAt(root, "Corner").WorldArea().max, IsAt(190, 180));
  EXPECT_THAT(RectAt(root, "Bar/Half").Size(), IsAt(170, 70));

  UIMargins margins = RectAt(root, "Bar").Margins();
  // A smaller top margin pushes the top edge outwards, here from -120 to -100, while the bottom
  // stays at -200.
  margins.top -= 20;
  RectAt(root, "Bar").SetMargins(margins);
  EXPECT_THAT(RectAt(root, "Bar").WorldArea().min, IsAt(-170, -200));
  EXPECT_THAT(RectAt(root, "Bar").WorldArea().max, IsAt(190, -100));

  EXPECT_THROW(Build("components: {UIRect: {anchor: Middle}}"), ContentError);
}

TEST_F(LayoutTest, AMoveByPositionLastsThroughResizingAndCopying) {
  Node& root = Build(R"(
components: {UIRect: {size: 200}}
children:
  Item: {components: {UIRect: {anchor: Top, at: [0, -10]}}})");
  root.Find("Item")->SetLocalPosition({30, 60});
  // The move is kept as an offset from the anchor: 60 less the top edge at 100 is -40. Later the
  // top lies at 200 and then, for the copy, at 50, which gives 160 and 10.
  EXPECT_THAT(RectAt(root, "Item").AnchoredPosition(), IsAt(30, -40));
  root.Get<UIRect>()->SetHeight(400);
  EXPECT_THAT(root.Find("Item")->LocalPosition(), IsAt(30, 160));

  Node& copy = root.Find("Item")->Clone(&Build("components: {UIRect: {size: 100}}"));
  EXPECT_THAT(copy.LocalPosition(), IsAt(30, 10));
}

TEST_F(LayoutTest, ARootCanvasCoversTheScreenWithOrWithoutACamera) {
  Reboot({.screenSize = {600, 800}});
  for (const std::string camera : {"../Eye", "null"}) {
    Node& root = Build(R"(
children:
  Eye: {position: [7, 3], components: {Camera: {halfHeight: 4}}}
  Canvas:
    components: {UIRect: {}, UICanvas: {camera: )" +
                       camera + R"(}, UICanvasScaler: {match: 1}}
    children:
      Corner: {components: {UIRect: {anchor: TopRight, pivot: TopRight, size: 240}}})");
    // Match 1 holds the height at 1920 units, so a unit is 800 / 1920 pixels, the width becomes
    // 1440 units and the corner's 240 units cover 100 pixels.
    EXPECT_THAT(RectAt(root, "Canvas").Size(), IsAt(1440, 1920));
    EXPECT_THAT(ScreenRectOf(*root.Find("Canvas/Corner"))->min, IsAt(500, 700));

    root.Find("Canvas")->Get<UICanvasScaler>()->SetMatch(0);
    // Match 0 holds the width at 1080 units instead, and 800 pixels of height become 1440 units.
    EXPECT_THAT(RectAt(root, "Canvas").Size(), IsAt(1080, 1440));
    EXPECT_THAT(ScreenRectOf(*root.Find("Canvas/Corner"))->max, IsAt(600, 800));
  }
}

TEST_F(LayoutTest, GridsAndRowsPlaceTheirActiveChildren) {
  const std::string children = R"(
children:
  A: {components: {UIRect: {size: [40, 20]}}}
  B: {components: {UIRect: {size: [60, 10]}}}
  C: {components: {UIRect: {size: [20, 20]}}})";
  Node& grid =
      Build("components: {UIRect: {size: 230}, UIGrid: {cell: 100, spacing: 10, align: TopLeft}}" + children);
  Node& row = Build("components: {UIRect: {}, UIRow: {spacing: 10, padding: 5, fits: true}}" + children);
  Step();
  // Two cells and a gap take 210 of the 230 units, so C wraps. The first cell's centre is -115 +
  // 50 = -65 and the second's is 110 further on.
  EXPECT_THAT(grid.Find("B")->LocalPosition(), IsAt(45, 65));
  EXPECT_THAT(grid.Find("C")->LocalPosition(), IsAt(-65, -45));
  // The width is 40 + 60 + 20 for the children, two gaps of 10 and a padding of 5 at both ends.
  EXPECT_THAT(row.Get<UIRect>()->Size(), IsAt(150, 100));
  EXPECT_THAT(row.Find("C")->LocalPosition(), IsAt(60, 0));

  row.Find("B")->SetActive(false);
  Step();
  // Without B the row shrinks to 80, so C's centre is -40 + 5 + 40 + 10 + 10 = 25.
  EXPECT_THAT(row.Find("C")->LocalPosition(), IsAt(25, 0));

  // Nothing has changed for the layout, so it leaves the child where it was put.
  row.Find("C")->SetLocalPosition({0, 99});
  Step();
  EXPECT_THAT(row.Find("C")->LocalPosition(), IsAt(0, 99));
}

TEST_F(LayoutTest, CanvasesDrawByOrderWithGroupsClipsAndFills) {
  Build(R"(
components: {UIRect: {}, UICanvas: {}, UIGroup: {alpha: 0.5}}
children:
  Front:
    components: {UIRect: {size: 100}, UICanvas: {sortingOrder: 1}, UIImage: {fill: 0.25, fillFrom: Right}}
  Back:
    components: {UIRect: {size: 40}, UIClip: {}}
    children:
      Picture: {components: {UIImage: {color: "#000000"}}})");
  const DrawList& list = TheRenderer().BuildDrawList();
  // Two images make two quads of four vertices. Back's picture comes first although Front is
  // listed first, because Front's canvas has the higher order.
  ASSERT_EQ(list.vertices().size(), 8u);
  EXPECT_EQ(list.vertices()[0].color, (Rgba8{0, 0, 0, 128}));
  EXPECT_EQ(list.batches()[0].clip, Rect::Around({270, 480}, Vec2(20)));
  // Front covers x 220 to 320, and a quarter filled from the right leaves 295 to 320.
  EXPECT_THAT(list.vertices()[4].position, IsAt(295, 430));
  // White comes out as 128 in the colour channels too, since they are multiplied by the group's
  // alpha of 0.5.
  EXPECT_EQ(list.vertices()[4].color, (Rgba8{128, 128, 128, 128}));
  EXPECT_FALSE(list.batches()[1].clip);
}

}  // namespace
