/*
 * Lays out short texts and checks the resulting glyph quads, sizes and overflow flags. Each test
 * gets a fresh Typesetter, which loads its fonts through ReadFont, so a changed language
 * preference or a grown atlas doesn't carry over to the next test. Expected values come mostly
 * from other layouts by the same typesetter, such as the width of a single word, so few numbers
 * depend on the fonts' measurements. Where a test must know which glyph was chosen, it compares
 * texelMin, the glyph's place in the atlas.
 */
#include "engine/text/typesetter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bake/steps/fonts.h"
#include "engine/text/distance_field.h"

namespace {

constexpr float kSize = 10;
constexpr Vec2 kRoomy{1000, 1000};

// Cut by the bake's own code, to the characters that these tests use.
std::string ReadFont(std::string_view path) {
  CharacterSet characters;
  // Every Han, kana and Hangul character in the tests below stands in this list, so a test that
  // brings in a new one has to add it here.
  CollectCharacters("骨金币不足，请稍后再试。レベルアップ골드가 부족합니다", characters);
  // A path's position in kTypefacePaths is also its Typeface value. The path must be in the list,
  // or the index would lie one past the last typeface.
  const auto index = std::ranges::find(kTypefacePaths, path) - kTypefacePaths.begin();
  return CutFont(static_cast<Typeface>(index), characters);
}

class TypesetterTest : public testing::Test {
 protected:
  TextLayout Set(std::string_view text, TextStyle style = {.size = kSize}, Vec2 box = kRoomy) {
    TextLayout layout;
    typesetter.Layout(text, style, box, layout);
    return layout;
  }

  float Width(std::string_view text) { return Set(text).extent.x; }

  Typesetter typesetter{ReadFont};
};

TEST_F(TypesetterTest, EveryScriptFindsItsFontAndStrangersAreCounted) {
  for (const char* text :
       {"Größe", "Уровень 3", "Tiếp tục", "เลเวล 12 up", "金币 x3", "レベル", "골드\n가"}) {
    EXPECT_EQ(Set(text).missingGlyphs, 0) << text;
  }
  // The emoji and the stray byte, which isn't valid UTF-8, count as one missing glyph each.
  EXPECT_EQ(Set("a🙂b\xFF").missingGlyphs, 2);
}

TEST_F(TypesetterTest, SharedIdeographsFollowTheLanguage) {
  const Vec2 chinese = Set("骨").quads.at(0).texelMin;
  // The character stays the same and the typeface changes, so a second layout must take its glyph
  // from another place in the atlas. Latin letters don't follow the preference.
  typesetter.Fonts().PreferForHan(Typeface::Japanese);
  EXPECT_EQ(typesetter.Fonts().TypefaceFor(U'骨'), Typeface::Japanese);
  EXPECT_EQ(typesetter.Fonts().TypefaceFor(U'A'), Typeface::Latin);
  EXPECT_NE(Set("骨").quads.at(0).texelMin, chinese);
}

TEST_F(TypesetterTest, ShapingKernsComposesAndStacksMarks) {
  EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.1f);

  // The letter and its two combining marks must come out as the single glyph of the precomposed
  // letter.
  const TextLayout decomposed = Set("e\u0302\u0301");
  ASSERT_EQ(decomposed.quads.size(), 1u);
  EXPECT_EQ(decomposed.quads[0].texelMin, Set("ế").quads.at(0).texelMin);

  const TextLayout stacked = Set("ที่");
  ASSERT_EQ(stacked.quads.size(), 3u);
  // The vowel sign and the tone mark sit above the consonant and add nothing to the width.
  EXPECT_FLOAT_EQ(stacked.extent.x, Width("ท"));
  EXPECT_GT(stacked.quads[2].min.y, Set("ท่").quads.at(1).min.y + 1) << "the tone mark moves above the vowel";
}

TEST_F(TypesetterTest, LinesBreakWhereEachLanguageAllows) {
  // Each room ends partway through a word or just before a character that may not begin a line.
  // Four Chinese characters fit, for instance, but the comma can't start the next line and takes
  // the character before it along. The Japanese case does the same with a small kana. A no-break
  // space holds its words together, and a zero-width space allows a break within Thai.
  const struct {
    const char* text;
    const char* room;  // the box is as wide as this
    const char* expected;
  } cases[] = {
      {"Free daily gold", "Free daily go", "Free daily\ngold"},
      {"Gain 10\u00A0gold", "Gain 10 go", "Gain\n10\u00A0gold"},
      {"Không đủ năng lượng", "Không đủ năng lư", "Không đủ năng\nlượng"},
      {"พลังงาน\u200Bไม่\u200Bเพียงพอ", "พลังงานไม่เพีย", "พลังงานไม่\nเพียงพอ"},
      {"金币不足，请", "金币不足", "金币不\n足，请"},
      {"レベルアップ", "レベルア", "レベル\nアップ"},
      {"골드가 부족합니다", "골드가 부족합", "골드가\n부족합니다"},
  };
  for (const auto& [text, room, expected] : cases) {
    SCOPED_TRACE(text);
    const TextLayout wrapped = Set(text, {.size = kSize}, {Width(room), 100});
    const TextLayout byHand = Set(expected);
    EXPECT_FALSE(wrapped.overflows);
    // An assertion and not an expectation, since the loop indexes both layouts by the same count.
    ASSERT_EQ(wrapped.quads.size(), byHand.quads.size());
    for (size_t i = 0; i < byHand.quads.size(); ++i) {
      EXPECT_LT(Distance(wrapped.quads[i].min, byHand.quads[i].min), 0.3f) << "glyph " << i;
    }
  }
}

TEST_F(TypesetterTest, OverflowIsReported) {
  const float width = Width("Training");
  // Spaces at the end of a line don't count towards its width, and a single line fits a box as
  // high as the text size.
  EXPECT_FALSE(Set("Training  ", {.size = kSize}, {width, kSize}).overflows);
  EXPECT_FALSE(Set("", {.size = kSize}, {0, 0}).overflows);
  EXPECT_TRUE(Set("Training", {.size = kSize, .wrap = false}, {width - 1, 100}).overflows);
  // The text wraps into two lines, which need more than twice the text size in height.
  EXPECT_TRUE(Set("Training Training", {.size = kSize}, {width, 2 * kSize}).overflows);

  // A word wider than the box is cut across lines. That is reported as overflow even though the
  // box has height to spare.
  const TextLayout cut = Set("Training", {.size = kSize}, {width - 1, 100});
  EXPECT_EQ(cut.lineCount, 2);
  EXPECT_TRUE(cut.overflows);
}

TEST_F(TypesetterTest, ShrinksNoFurtherThanNeededOrAllowed) {
  const TextStyle style{.size = kSize, .minSize = 4};
  const float width = Width("Einstellungen");
  EXPECT_EQ(Set("Einstellungen", style).size, kSize);

  const TextLayout shrunk = Set("Einstellungen", style, {0.6f * width, 100});
  // At 0.6 of the width the size drops from 10 to about 6 and the word stays whole on one line:
  // shrinking comes before cutting.
  EXPECT_NEAR(shrunk.size, 6, 0.1f);
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_FALSE(shrunk.overflows);

  const TextLayout hopeless = Set("Einstellungen", style, {0.2f * width, 100});
  // A fifth of the width would need size 2, so shrinking stops at the minimum of 4 and the text
  // overflows.
  EXPECT_EQ(hopeless.size, 4);
  EXPECT_TRUE(hopeless.overflows);
}

TEST_F(TypesetterTest, AlignsWithinTheBox) {
  const Vec2 box(100, 50);
  const GlyphQuad centred = Set("H", {.size = kSize}, box).quads.at(0);
  // The box is centred on the origin, so the corners of a centred glyph nearly cancel out.
  EXPECT_LT(Length(centred.min + centred.max), 0.5f);

  const TextStyle topRight{.size = kSize, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top};
  const Vec2 moved = Set("H", topRight, box).quads.at(0).min - centred.min;
  // From the centre to a corner the glyph moves by half of the room left over: (50 - 10) / 2 = 20
  // upwards.
  EXPECT_LT(Distance(moved, (box - Vec2(Width("H"), kSize)) / 2.f), 0.01f);
}

TEST_F(TypesetterTest, TagsNestAndAnythingElseIsText) {
  const auto quads = Set("a<color=#FF000080><b>b<color=#00ff00><i>c</i></color></b>d</color>e").quads;
  ASSERT_EQ(quads.size(), 5u);
  EXPECT_TRUE(quads[1].isBold);
  // The last two hex digits are alpha: 0x80 is 128 of 255, about 0.5.
  EXPECT_NEAR(quads[1].color.a, 0.5f, 0.01f);
  EXPECT_GT(quads[2].slant, 0);
  EXPECT_EQ(quads[2].color, (Color{0, 1, 0, 1}));
  // Closing the inner colour brings back the outer one, alpha included.
  EXPECT_EQ(quads[3].color, quads[1].color);
  EXPECT_FALSE(quads[3].isBold);
  EXPECT_EQ(quads[3].slant, 0);
  EXPECT_EQ(quads[4].color, quads[0].color);

  for (std::string_view text : {"1<2", "<u>", "</b>", "<color=#12345G>", "<b"}) {
    // Each character of a malformed or unknown tag is drawn. The texts are plain ASCII, so bytes
    // and glyphs are equal in number.
    EXPECT_EQ(Set(text).quads.size(), text.size()) << text;
  }
  EXPECT_EQ(Set("<b>", {.richText = false}).quads.size(), 3u);
}

TEST_F(TypesetterTest, TheAtlasGrowsWithoutMovingAGlyph) {
  const GlyphAtlas::Entry first =
      typesetter.Atlas().Find(Typeface::Latin, typesetter.Fonts()[Typeface::Latin], 5);
  const int height = typesetter.Atlas().Texels().height();
  for (uint32_t glyph = 0; glyph < 500; ++glyph) {
    typesetter.Atlas().Find(Typeface::Latin, typesetter.Fonts()[Typeface::Latin], glyph);
  }
  EXPECT_GT(typesetter.Atlas().Texels().height(), height);

  // The field is worked out afresh and compared with the texels at the place handed out before the
  // atlas grew. Quads already laid out keep pointing there, so neither the place nor its texels
  // may change.
  const DistanceField field(typesetter.Fonts()[Typeface::Latin].Contours(5));
  const glm::ivec2 place = first.texelMin;
  for (int y = 0; y < field.height; ++y) {
    const uint8_t* row = typesetter.Atlas().Texels().Row(place.y + y) + place.x;
    ASSERT_TRUE(std::equal(row, row + field.width, field.texels.begin() + y * field.width));
  }
}

}  // namespace
