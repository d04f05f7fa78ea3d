/*
 * Draws text into a DrawList and checks either the rendered pixels or the vertices. The outline
 * tests lay out a letter with the typesetter, render it offscreen and count the colours along the
 * middle row of the picture. The WorldText tests go through the component and compare its
 * vertices, so they need no picture. An outlined glyph takes two quads of four vertices each, and
 * the expected counts rest on that.
 */
#include "engine/graphics/draw_list.h"
#include "engine/text/glyph_drawing.h"
#include "engine/text/typesetter.h"
#include "engine/text/world_text.h"
#include "platform/gl/offscreen_device.h"
#include "support/world_test.h"

namespace {

constexpr Rgba8 kGround{0, 255, 0, 255};
constexpr Rgba8 kFill{255, 255, 255, 255};
constexpr Rgba8 kPlum{0x2E, 0x16, 0x38, 255};

class TextDrawingTest : public WorldTest {
 protected:
  TextDrawingTest() : WorldTest(Assets::Baked) {
    list.Reset(Vec2(kSide), nullptr);
    // The pass reaches 128 units to each side of the origin on a picture of 256 pixels, so one
    // unit is one pixel and text sizes can be compared with pixel counts. The clear colour is
    // kGround.
    list.BeginPass(nullptr, Rect::Around({0, 0}, Vec2(kSide / 2)), Color{0, 1, 0, 1});
  }

  std::vector<Rgba8> MiddleRow() {
    const ImageData picture = OffscreenDevice(kSide, kSide).Capture(list);
    // The pair of pointers copies one row into the vector before the picture goes out of scope.
    return {&picture.At(0, kSide / 2), &picture.At(0, kSide / 2) + kSide};
  }

  static constexpr int kSide = 256;
  DrawList list;
};

class OutlineTest : public TextDrawingTest, public testing::WithParamInterface<float> {};

TEST_P(OutlineTest, HasItsWidthAndSharpEdges) {
  const float size = GetParam();
  TextLayout layout;
  TheTypesetter().Layout("l", {.size = size, .outline = true}, Vec2(kSide), layout);
  DrawGlyphs(list, layout.quads, {});

  const std::vector<Rgba8> row = MiddleRow();
  const int fill = std::ranges::count(row, kFill);
  const int outline = std::ranges::count(row, kPlum);
  EXPECT_NEAR(fill, 0.149f * size, 2) << "the width of the letter's stem";
  // The row crosses the outline on both sides of the stem, hence twice its width.
  EXPECT_NEAR(outline, 2 * GlyphQuad::kOutlineWidth * size, 4);
  // There are four edges: ground to outline, outline to fill, and the same two on the way out.
  // Pixels that match none of the three colours exactly are the mixed ones.
  EXPECT_LE(kSide - fill - outline - std::ranges::count(row, kGround), 4) << "one mixed pixel for each edge";
}

INSTANTIATE_TEST_SUITE_P(Sizes, OutlineTest, testing::Values(18.f, 56.f, 200.f));

TEST_F(TextDrawingTest, WorldTextFollowsItsChangesAndSharesABatch) {
  WorldText& label = *Build("components: {WorldText: {text: '7', size: 40, outline: true}}").Get<WorldText>();
  label.Draw(list);
  EXPECT_EQ(list.vertices().size(), 2 * 4u);

  label.SetText("120");
  label.Draw(list);
  // The list isn't reset between draws: the 2 quads of the first text are followed by 6 for the
  // three new digits.
  EXPECT_EQ(list.vertices().size(), 8 * 4u);

  label.SetColor({1, 0, 0, 1});
  label.SetAlpha(0.2f);
  label.Draw(list);
  // The colour is multiplied by alpha: red is 0.2 * 255 = 51, the same as alpha itself.
  EXPECT_EQ(list.vertices().back().color, (Rgba8{51, 0, 0, 51}));
  EXPECT_EQ(list.DrawCalls(), 1);
}

// A short text keeps its glyphs inside the component, a longer one apart; either way a label set to a text
// draws as one made with it.
TEST_F(TextDrawingTest, WorldTextKeepsNoGlyphsOfItsFormerTexts) {
  const auto drawn = [](WorldText& label) {
    DrawList own;
    own.Reset(Vec2(kSide), nullptr);
    own.BeginPass(nullptr, Rect::Around({0, 0}, Vec2(kSide / 2)));
    label.Draw(own);
    std::vector<std::array<float, 5>> corners;
    for (const Vertex& corner : own.vertices()) {
      // Red is enough to tell the two layers apart: 255 in this style's fill and 0x2E in the
      // outline.
      corners.push_back({corner.position.x, corner.position.y, corner.uv.x, corner.uv.y,
                         static_cast<float>(corner.color.r)});
    }
    return corners;
  };
  const std::string style = "size: 40, outline: true, color: '#FFD033'";
  WorldText& label = *Build("components: {WorldText: {text: '5', " + style + "}}").Get<WorldText>();
  // The lengths run 7, 2, 0, 9, 1 after a start at 1, so the label grows, shrinks and empties, and
  // glyphs left over from a longer text would show as extra corners.
  for (const char* text : {"1234567", "42", "", "987654321", "8"}) {
    label.SetText(text);
    WorldText& made = *Build("components: {WorldText: {text: '" + std::string(text) + "', " + style + "}}")
                           .Get<WorldText>();
    EXPECT_EQ(drawn(label), drawn(made)) << text;
    EXPECT_EQ(label.Quads().size(), 2 * std::string_view(text).size()) << text;
  }
}

}  // namespace
