/*
 * Checks the in-game console: what it captures from the log, that its pages draw, how it names
 * quality levels, and how its drawing area and frame rate are worked out. The console is reached
 * through a single shared instance, which collects log lines while it is enabled. Drawing is
 * judged by the number of vertices in the renderer's list.
 */
#include "engine/graphics/graphics_quality.h"
#include "engine/graphics/renderer.h"
#include "framework/console/kx_quality_check.h"
#include "support/world_test.h"

namespace {

class ConsoleTest : public WorldTest {
 protected:
  ConsoleTest() : WorldTest(Assets::Baked) {}
};

TEST_F(ConsoleTest, CapturesTheLogByKindWhileEnabled) {
  KXQualityCheck& console = *KXQualityCheck::Instance();
  Log::Info("a");
  Log::Warning("b");
  Log::Write(LogLevel::Assertion, "c");
  Log::Error("d");
  console.SetEnabled(false);
  Log::Error("unheard");

  // This one is an ASSERT because the entries are indexed up to 3 below.
  ASSERT_EQ(console.LogDatas().size(), 4u);
  EXPECT_EQ(console.LogDatas()[1].time, "12:00:00");
  EXPECT_EQ(console.LogDatas()[1].type, "warning");
  // The assertion counts as an error here, so "c" and "d" make two.
  EXPECT_EQ(console.CountOf("error"), 2);
  // Only a line that reports a fault has its stack walked, and that begins where it was written.
  for (const int plain : {0, 1}) EXPECT_EQ(console.LogDatas()[plain].stackTrace, "");
  // The expected frame is the class GoogleTest generates from the suite and test names, so
  // renaming either changes this text.
  for (const int fault : {2, 3}) {
    EXPECT_THAT(console.LogDatas()[fault].stackTrace,
                testing::StartsWith(
                    "(anonymous namespace)::ConsoleTest_CapturesTheLogByKindWhileEnabled_Test::TestBody()"));
  }
  console.ClearLog();
  EXPECT_EQ(console.CountOf("error"), 0);
}

TEST_F(ConsoleTest, EveryPageDraws) {
  for (const DetailWindowType page : EnumMembers<DetailWindowType>()) {
    // Starting afresh keeps one page's console and log out of the next.
    Reboot();
    Build(fmt::format(
        "components:\n  KXFPS:\n  KXQualityCheck: {{m_ShowDetailWindow: true, m_DetailWindowType: {}}}",
        EnumName(page)));
    // The percent sign has to reach the page as plain text; treating the line as a format would
    // look for an argument.
    Log::Error("100%s of a format");
    size_t vertices = 0;
    for (int picture = 0; picture < 3; ++picture) {
      Step();
      vertices = TheRenderer().BuildDrawList().vertices().size();
    }
    EXPECT_GT(vertices, 500u) << EnumName(page);
  }
}

TEST_F(ConsoleTest, TheQualityPageNamesTheLevelAndTagsItsEnds) {
  const std::pair<int, std::string> cases[] = {{0, "图形质量：Low [最低]"},
                                               {1, "图形质量：Medium "},
                                               {2, "图形质量：High [最高]"},
                                               {7, "图形质量：High [最高]"}};
  for (const auto& [level, caption] : cases) {
    GraphicsQuality::SetLevel(level);
    EXPECT_EQ(KXQualityCheck::QualityCaption(), caption) << level;
  }
}

TEST_F(ConsoleTest, TheDesignAreaIsCentredOnATallScreen) {
  Reboot({.screenSize = {1080, 2400}});
  KXQualityCheck::GUIResizingTool resizing;
  resizing.BeginGUIResizing();
  // At 1.5 the width of 1080 holds 720 units. The 240 left free above and below leave 1920 pixels,
  // or 1280 units, of height.
  EXPECT_EQ(TheGui().transform.scale, 1.5f);
  EXPECT_EQ(TheGui().transform.offset, Vec2(0, 240));
}

TEST_F(ConsoleTest, TheFrameRateCountsPicturesNotSteps) {
  FrameRateMeter meter;
  for (int picture = 0; picture < 40; ++picture) {
    // Three steps of a sixtieth of a second make 0.05 seconds a picture, hence 20 a second;
    // counting steps would read 60.
    Step(3);
    meter.CountPicture(0.5f);
  }
  EXPECT_NEAR(meter.Reading(), 20, 0.1);
}

}  // namespace
