/*
 * Tests the helper functions for random draws, geometry, node search, time, JSON, logging, text
 * conversion and colour. Most tests are tables of inputs with exact results, including the borders
 * where the behaviour switches. Random helpers are checked by the set of values they reach or by
 * replaying a copy of the random source. Time comes from a virtual clock, so stamps and log lines
 * can be compared literally.
 */
#include <set>

#include "framework/color/kx_col_tools.h"
#include "framework/color/kx_hsv_col.h"
#include "framework/core/debuger.h"
#include "framework/helpers/game_util.h"
#include "framework/helpers/json_reader.h"
#include "framework/helpers/kx_encoding_tool.h"
#include "framework/helpers/kx_method_ext.h"
#include "framework/helpers/utils.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

class HelpersTest : public WorldTest {};

// Collects the distinct results of 200 draws in sorted order. With four equally likely values, the
// chance of missing a given one is 0.75 to the power of 200, far too small to matter.
template <class Draw>
auto Outcomes(Draw draw) {
  std::set<decltype(draw())> seen;
  for (int i = 0; i < 200; ++i) seen.insert(draw());
  return seen;
}

TEST_F(HelpersTest, DrawsReachExactlyTheirOutcomes) {
  // Two arguments give a range without its upper end, while the call with an explicit type picks
  // one of the listed values.
  EXPECT_THAT(Outcomes([] { return Utils::GetRandom(3, 7); }), ElementsAre(3, 4, 5, 6));
  EXPECT_THAT(Outcomes([] { return Utils::GetRandom<int>(3, 7); }), ElementsAre(3, 7));
  EXPECT_THAT(Outcomes([] { return Utils::LuckDraw(1, 2); }), ElementsAre(false, true));
  // A whole number is a percentage and a float a fraction, so 100 and 1.0f both mean certainty.
  EXPECT_THAT(Outcomes([] { return Utils::LuckDraw(100) && Utils::LuckDraw(1.0f); }), ElementsAre(true));
  EXPECT_THAT(Outcomes([] { return Utils::LuckDraw(0) || Utils::DrawACard(0, 100); }), ElementsAre(false));
  EXPECT_THAT(Outcomes([] {
                // The coordinates' sum identifies the quadrant: 5, 1, -1 or -5. The 5 is missing
                // because the point never stays in its own quadrant.
                return Dot(Utils::QuadrantTransfer_Random({2, 3}), Vec2(1));
              }),
              ElementsAre(-5, -1, 1));
}

// The random vectors take one draw a coordinate from the seeded source, so a run replays them.
TEST_F(HelpersTest, RandomVectorsDrawEachCoordinateInTurn) {
  // Copied before the call, so that it repeats the draws RandomV3 is about to make.
  RandomSource replay = Random();
  const glm::vec3 drawn = Utils::RandomV3(2);
  for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(drawn[axis], replay.Float(-2, 2)) << axis;
  EXPECT_EQ(Utils::Get().randomV3, drawn);
  EXPECT_EQ(Random().Int(0, 1000), replay.Int(0, 1000));  // and not a fourth

  const Vec2 flat = Utils::RandomV2(2);
  // Braces guarantee that the two draws happen from left to right; function arguments in
  // parentheses would not.
  EXPECT_EQ(flat, (Vec2{replay.Float(-2, 2), replay.Float(-2, 2)}));
  EXPECT_EQ(Random().Int(0, 1000), replay.Int(0, 1000));
}

TEST_F(HelpersTest, PointsOutOfViewAreClampedTowardsTheCentre) {
  // The area is 200 by 100 with its centre at (100, 50). From there (-100, 100) is (-200, 50)
  // away; half of that reaches the left edge at (0, 75).
  const std::pair<Vec2, Vec2> cases[] = {{{30, 40}, {30, 40}},   {{300, 50}, {200, 50}},
                                         {{-100, 100}, {0, 75}}, {{150, 150}, {125, 100}},
                                         {{100, -50}, {100, 0}}, {{300, 150}, {200, 100}}};
  for (const auto& [point, clamped] : cases) {
    EXPECT_EQ(Utils::CalculateIntersectionBetter(point.x, point.y, 200, 100), clamped)
        << point.x << ", " << point.y;
  }

  // The top edge dips to (2, 1), so (2, 2) lies within the bounding box but outside the shape. An
  // empty outline contains nothing.
  const Vec2 notched[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  EXPECT_TRUE(Utils::IsPointInPolygon({0.5f, 2}, notched));
  EXPECT_FALSE(Utils::IsPointInPolygon({2, 2}, notched));
  EXPECT_FALSE(Utils::IsPointInPolygon({0, 0}, {}));
}

TEST_F(HelpersTest, ChildrenAreSearchedAndTrimmed) {
  Node& root = Build("children: {A: {children: {B: {}, Deep: {}}}, B: {}, C: {}}");
  // A/B comes earlier in the tree, yet the direct child is returned: nearer levels are searched
  // first.
  EXPECT_EQ(Utils::FindChildInTransform(root, "B"), root.Find("B"));
  EXPECT_EQ(Utils::FindChildInTransform(root, "Deep"), root.Find("A/Deep"));
  // The 1 is the number of leading children to keep.
  Utils::DestroyAllChildren(root, 1);
  Step();
  EXPECT_THAT(root.Children(), ElementsAre(root.Find("A")));
}

TEST_F(HelpersTest, ClockTextsGrowAFieldAtOneHour) {
  // Hours appear from 3600 seconds on and do not wrap into days, so 360000 seconds read as 100
  // hours.
  const std::pair<int, std::string> cases[] = {{0, "00:00"},        {605, "10:05"},
                                               {3599, "59:59"},     {3600, "01:00:00"},
                                               {36005, "10:00:05"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GameUtil::sec_to_hms(seconds), text);
}

TEST_F(HelpersTest, StampsAreUnixTimeAndDaysAreLocal) {
  // Eight hours ahead turns the clock's noon into 20:00, so local midnight is four hours away.
  platform.clock.zoneOffset = 8 * 3600;
  const int64_t now = GameUtil::GetCurrentTimestamp();
  const DateTime evening = GameUtil::GetDateTimeFromTimestamp(now);
  EXPECT_EQ(now, VirtualClock::kDefaultStart);
  EXPECT_EQ(evening.ToString(), "2026-06-01 20:00:00");
  EXPECT_EQ(GameUtil::GetTimestampFromDateTime(evening), now);

  const DateTime midnight = GameUtil::GetDateTimeFromTimestamp(now + 4 * 3600);
  EXPECT_TRUE(GameUtil::IsOverDays(evening, midnight));
  // The order matters: a later first date is not a new day. One second before midnight is not one
  // either.
  EXPECT_FALSE(GameUtil::IsOverDays(midnight, evening));
  EXPECT_FALSE(GameUtil::IsOverDays(evening, GameUtil::GetDateTimeFromTimestamp(now + 4 * 3600 - 1)));

  EXPECT_EQ(GameUtil::ParseToDateTime("2026/6/2", evening), midnight);
  // Text that cannot be read in full gives the fallback, and so do a day or hour that does not
  // exist and trailing characters.
  for (const char* bad : {"", "soon", "2026-02-30", "2026-06-02 24:00:00", "2026-06-02 01:00:00x"}) {
    EXPECT_EQ(GameUtil::ParseToDateTime(bad, evening), evening) << bad;
  }
}

TEST_F(HelpersTest, AJsonFileCountsAsWrittenOnlyWhenItIs) {
  using Numbers = std::vector<int>;
  const Numbers numbers{1, 2};
  const std::string path = platform.assetFolder + "/numbers.json";
  WriteAsset("numbers.json", "[9]");
  EXPECT_FALSE(JsonHelper::ToJsonFile(numbers, path, JsonHelper::JsonLib::MessagePack));
  // The path runs through a file as if it were a folder, so it cannot be created.
  EXPECT_FALSE(JsonHelper::ToJsonFile(numbers, path + "/below/a/file"));
  EXPECT_TRUE(JsonHelper::ToJsonFile(numbers, path));
  // The file held [9] before, so reading back the numbers shows that it was replaced.
  EXPECT_EQ(JsonHelper::ToObjectWithPath<Numbers>(path), numbers);
  // A missing file gives an empty optional, whereas malformed text throws.
  EXPECT_EQ(JsonHelper::ToObjectWithPath<Numbers>(path + ".gone"), std::nullopt);
  EXPECT_ANY_THROW(JsonHelper::ToObject<Numbers>("[1,"));
  EXPECT_EQ(Utils::DeepCopyByBinary(numbers), numbers);
}

TEST_F(HelpersTest, TheLogKeepsToItsThresholdAndStampsItsLines) {
  Debuger::Get().debugLevel = Debuger::DebugLevel::ASSERT;
  Debuger::Get().EnableDebugTime = true;
  Debuger::Log("chatter");
  Debuger::LogWarning("worry");
  // The braces have to come out unchanged, so the message must not be treated as a format.
  Debuger::LogError("{abc}");
  // The highest threshold silences errors too, which leaves one line in the log.
  Debuger::Get().debugLevel = Debuger::DebugLevel::MAX;
  Debuger::LogError("silenced");
  EXPECT_THAT(logLines, ElementsAre("  2026-06-01 12:00:00:000  {abc}"));
}

TEST(ConversionsTest, TextsAreReadWholeOrRefused) {
  EXPECT_EQ(KXMETHODExt::ToInt(" +12 "), 12);
  // A default argument reads as 0, but an empty text is refused below, as is a number too large
  // for an int.
  EXPECT_EQ(KXMETHODExt::ToInt({}), 0);
  EXPECT_EQ(KXMETHODExt::ToFloat("-0.5"), -0.5f);
  EXPECT_TRUE(KXMETHODExt::ToBool("TRUE"));
  for (const char* bad : {"", "1.5", "99999999999"}) EXPECT_ANY_THROW(KXMETHODExt::ToInt(bad)) << bad;
  EXPECT_ANY_THROW(KXMETHODExt::ToBool("yes"));
  // The four characters take one, two, three and four bytes in UTF-8.
  EXPECT_EQ(KXEncodingTool::UTF8().Encode(U"aé道😀"), "aé道😀");
}

TEST(ConversionsTest, ListsAreSortedCopiedAndCloned) {
  std::vector<float> numbers{0.3f, 0.1f, 0.2f};
  // The comparer's sign decides the order. The differences are about 0.1, and rounding them to
  // whole numbers would make ties.
  KXMETHODExt::fSort(numbers, std::minus<float>());
  float firstTwo[2] = {};
  // The destination's size sets how much is copied, here two of three.
  KXMETHODExt::CopyFrom(firstTwo, numbers);
  EXPECT_THAT(firstTwo, ElementsAre(0.1f, 0.2f));

  struct Sheep : IClone<Sheep> {
    std::unique_ptr<Sheep> Clone() const override { return std::make_unique<Sheep>(); }
  } sheep;
  // Null entries are skipped, so three pointers give two clones.
  EXPECT_EQ(KXMETHODExt::CloneAll(std::vector<Sheep*>{&sheep, nullptr, &sheep}).size(), 2u);
}

TEST(ConversionsTest, ColoursSurviveHexAndHsv) {
  // Half of 255 is 127.5, which rounds up to 128, or 80 in hex. Alpha comes last.
  EXPECT_EQ(KXColTools::EncodeColor32({1, 0.5f, 0, 1}), "FF8000FF");
  // Reading starts at index 1, past the hash; the pair "zf" comes out as full green instead of
  // being refused.
  EXPECT_EQ(KXColTools::ParseColor32("#00zf0000", 1), (Color{0, 1, 0, 0}));
  EXPECT_ANY_THROW(KXColTools::ParseColor32("00FF00"));
  EXPECT_FLOAT_EQ(KXHSVCol(Color{0, 0, 1}).H, 2.0f / 3);
  // Grey and black have no hue of their own, so they check that the conversion survives a zero
  // spread.
  for (const char* hex : {"FF0000", "E01080", "20C060", "3050F0", "808080", "000000"}) {
    EXPECT_EQ(KXColTools::EncodeColor24(KXHSVCol(KXColTools::ParseColor24(hex)).ToColor()), hex);
  }
}

}  // namespace
