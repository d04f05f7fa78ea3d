/*
 * Exercises buttons, labels, outlines, picture effects, item pools and layout helpers on the
 * game's own UI root. Most tests build a control from a few lines of YAML, press it with simulated
 * fingers or let time pass, and then look at its state. The picture test renders to an offscreen
 * device and compares single pixels. The hexadecimal colour test needs no world and stands outside
 * the fixture.
 */
#include "data/text/localization_mgr.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "platform/gl/offscreen_device.h"
#include "support/ui_test.h"
#include "ui/controls/kx_btn_control.h"
#include "ui/controls/kx_btn_scale.h"
#include "ui/controls/kx_text_helper.h"
#include "ui/controls/kx_ui_pool_handle.h"
#include "ui/controls/localization_text.h"
#include "ui/controls/state_widgets.h"
#include "ui/controls/ui_gray.h"
#include "ui/effects/bloom.h"
#include "ui/effects/ui_camera.h"
#include "ui/layout/kx_animate_tool.h"
#include "ui/layout/screen_adaptation.h"
#include "ui/ui_manager.h"

namespace {

// The centre of the 540 by 960 screen, where a control built without a position lies.
constexpr Vec2 kMiddle{270, 480};

// On the game's own UI root, where a canvas unit is half a pixel.
class ControlsTest : public UITest {
 protected:
  ControlsTest() : UITest(Assets::Baked) {}

  Node& Place(const std::string& yaml) { return Build(yaml, &UIManager::Instance()->Root()->node()); }
};

TEST_F(ControlsTest, TheRootKeepsTheWholeDesignOnAnyScreen) {
  Reboot({.screenSize = {1080, 2340}});
  EXPECT_THAT(UIManager::Instance()->GetCanvasActiveSize(), IsAt(1080, 2340));
  // The design is 1080 by 1920 units. This screen is taller, so the width stays at 1080 and the
  // height grows to 2340: 100 * 2340 / 1920 = 121.9, rounded to 122.
  EXPECT_EQ(KX_ScreenAdaptTool::LengthFromHeight(100), 122);
  EXPECT_EQ(KX_ScreenAdaptTool::LengthFromWidth(100), 100);

  Reboot({.screenSize = {1536, 2048}});
  // A wider screen keeps the height of 1920 instead, and the width becomes 1920 * 1536 / 2048 =
  // 1440. A length of 100 then grows to 100 * 1440 / 1080 = 133.
  EXPECT_THAT(UIManager::Instance()->Root()->node().Get<UIRect>()->Size(), IsAt(1440, 1920));
  EXPECT_EQ(KX_ScreenAdaptTool::LengthFromWidth(100), 133);
}

TEST_F(ControlsTest, AButtonShrinksForOneFingerAndRestsAfterAClick) {
  Node& node = Place("{extends: UI/Common/Button, components: {KX_BtnScale: {clickIntervalEnable: true}}}");
  int clicks = 0;
  node.Get<UIButton>()->onClick.Add([&] { ++clicks; });

  // Finger 1 holds the button, so the whole tap of finger 0 must neither click nor let the button
  // grow back.
  Down(kMiddle, 1);
  Tap(kMiddle);
  RunFor(0.2f);
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(node.LocalScale(), IsAt(0.9, 0.9));
  Up(kMiddle, 1);
  // Follows the release at once, within the rest after a click, so the two together count as one.
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
  RunFor(0.2f);

  Down(kMiddle);
  // The finger is lifted while the button is hidden. The button must still return to full size and
  // not wait for that finger for ever.
  node.SetActive(false);
  Up(kMiddle);
  node.SetActive(true);
  RunFor(0.2f);
  EXPECT_THAT(node.LocalScale(), IsAt(1, 1));
  Tap(kMiddle);
  EXPECT_EQ(clicks, 2) << "hidden while held, it works again afterwards";
}

TEST_F(ControlsTest, AButtonThatRestsAgainWaitsTheNewIntervalOnce) {
  auto& first = *Place("components: {UIButton: {}}").Get<UIButton>();
  auto& second = *Place("components: {UIButton: {}}").Get<UIButton>();
  KX_BtnControl& control = *KX_BtnControl::Instance();
  control.AddClickInterval(&first, 1);
  control.AddClickInterval(&second, 0.5f);
  RunFor(0.1f);
  // Replaces the wait of 1 second, of which 0.1 has passed. The first button is now due at 0.3
  // seconds and the second still at 0.5, so at 0.25 both wait and at 0.35 only the second does.
  control.AddClickInterval(&first, 0.2f);

  RunFor(0.15f);
  EXPECT_FALSE(first.IsInteractable()) << "the wait starts again";
  RunFor(0.1f);
  EXPECT_TRUE(first.IsInteractable());
  EXPECT_FALSE(second.IsInteractable());
  // Switched off by hand, the button would be switched on again at 1 second if the replaced wait
  // were still running.
  first.SetInteractable(false);
  RunFor(1);
  EXPECT_TRUE(second.IsInteractable());
  EXPECT_FALSE(first.IsInteractable()) << "the first wait is no longer listed";
}

TEST_F(ControlsTest, ASwitchTogglesOnClicksWhileItChecksThem) {
  Node& node = Place(R"(
components: {KXBtnTargetEnableCtr: {enableTarget: Lit, m_CheckClick: true}}
children: {Lit: {active: false, components: {UIImage: {}}}})");
  auto& toggle = *node.Get<KXBtnTargetEnableCtr>();
  Step();
  Tap(kMiddle);
  EXPECT_TRUE(node.Find("Lit")->IsActive());
  // With the check off the next tap must change nothing; a toggle would have turned the target off
  // again.
  toggle.SetCheckClick(false);
  Tap(kMiddle);
  EXPECT_TRUE(toggle.IsTargetEnable());
}

TEST_F(ControlsTest, LabelsAreLocalizedAndSetOnlyWhenTheyChange) {
  LocalizationMgr::AddLanguage(LocalizationMgr::GetCurrentLanguageName(), "Play", "Play now");
  // The key has spaces around it and must still find the entry for Play.
  auto& label =
      *Place("components: {LocalizationText: {key: ' Play '}, KXTextSpaceFixed: {}}").Get<LocalizationText>();
  int layouts = 0;
  label.beforeLayout.Add([&] { ++layouts; });
  // A change of alpha alone must reach the screen without a new layout, so two draw lists cost one
  // layout.
  for (float alpha : {1.f, 0.5f}) {
    label.color.a = alpha;
    TheRenderer().BuildDrawList();
    EXPECT_EQ(label.Text(), "Play now");
  }
  EXPECT_EQ(layouts, 1);

  // Too narrow for both words. As the space between them does not break, the text overflows
  // instead of wrapping.
  label.rect().SetSize({100, 200});
  EXPECT_TRUE(VisibleLabels().at(0).overflows) << "its words stay together";
  // A key without an entry is shown as it is.
  label.SetKeyString("Absent");
  EXPECT_EQ(VisibleLabels().at(0).text, "Absent");
}

TEST_F(ControlsTest, OutlinesPutCopiesBehindTheGlyphs) {
  const std::pair<std::string, size_t> cases[] = {
      {"Outline8: {}", 8}, {"BoxOutline: {m_halfSampleCountX: 2}", 14}, {"CircleOutline: {}", 10}};
  for (const auto& [effect, copies] : cases) {
    const auto& quads =
        Place("components: {UIText: {text: AB}, " + effect + "}").Get<UIText>()->Layout().quads;
    // AB has two glyphs, so each copy adds two quads and the text itself two more: 8 copies make
    // 18.
    ASSERT_EQ(quads.size(), 2 * (copies + 1)) << effect;
    // Quads are drawn in order, so the copies have to come first. With 8 copies they take 0 to 15,
    // and the text starts at 16.
    EXPECT_EQ(quads[2 * copies - 1].color, kBlack.WithAlpha(0.5f));
    EXPECT_EQ(quads[2 * copies].color, kWhite);
  }
}

TEST_F(ControlsTest, GreyGlassAndBloomChangeThePicture) {
  OffscreenDevice device(540, 960);
  // Builds a new draw list at each call, so a change to a component shows in the very next pixel
  // read.
  const auto pixel = [&](int x) { return device.Capture(TheRenderer().BuildDrawList()).At(x, 480); };
  Build("components: {Camera: {layers: [Default]}}");
  Node& square = Place("components: {UIRect: {size: 200}, UIImage: {color: '#FF0000'}, UIGray: {}}");
  // Grey is the weighted brightness of the colour, and red counts 0.299: 255 * 0.299 = 76.
  EXPECT_EQ(pixel(270), (Rgba8{76, 76, 76, 255}));
  square.Get<UIGray>()->SetUseGray(false);
  EXPECT_EQ(pixel(270), (Rgba8{255, 0, 0, 255}));
  // The square is 200 units or 100 pixels wide and covers 220 to 320. Pixel 324 lies just outside,
  // so only light that spreads can redden it.
  EXPECT_EQ(pixel(324).r, 0);

  UICamera& camera = *UIManager::Instance()->uiCamera();
  Bloom& bloom = camera.node().Add<Bloom>();
  bloom.Threshold = 0.6f;
  EXPECT_GT(pixel(324).r, 20);
  bloom.SetEnabled(false);

  camera.SetUsePostprocessRT(true);
  EXPECT_EQ(pixel(270).r, 255) << "the capture still reaches the screen";
  Place("components: {UIRect: {at: [100, 0]}, KX_UIGlass: {}}");
  // Pixel 321 is past the square's edge but under the glass, so a middling red shows that the
  // glass blurs what is behind it. Bloom is off by now and cannot be the cause.
  EXPECT_THAT(pixel(321).r, testing::AllOf(testing::Gt(40), testing::Lt(200)));
}

// The limit of two is what makes the third TakeOut in the test below return null.
struct PooledItem : Component, KXPoolObj {
  void OnSpawn() override {}
  void OnUnspawn() override {}
  int PreInitCountInPool() const override { return 1; }
  int IncreaseCountInPool() const override { return 1; }
  int MaxCountInPool() const override { return 2; }
  Node& AttachedObject() const override { return node(); }
};

TEST_F(ControlsTest, APoolHandleTakesBackOnlyItsOwn) {
  Node* item = &Node::Create("Item").Add<PooledItem>().node();
  KX_UIPoolHandle own(Node::Create("Own")), other(Node::Create("Other"));
  // Gives the other handle a pool for the same template, so that its refusal of the item rests on
  // whose item it is.
  other.PreInitPool(item);
  KXPoolObj* first = own.TakeOut(item);
  EXPECT_EQ(first->AttachedObject().Path(), "Own/[UIPoolSet]/pool_Item/Item");
  EXPECT_NE(own.TakeOut(item), first);
  EXPECT_EQ(own.TakeOut(item), nullptr);
  EXPECT_FALSE(other.PutBack(first));
  // The item goes back through its own context to the pool it came from, and the next TakeOut
  // hands it out again.
  EXPECT_TRUE(first->poolContext->putback(first));
  EXPECT_EQ(own.TakeOut(item), first);
  EXPECT_EQ(own.TakeOut(&Node::Create("Unpoolable")), nullptr);
}

TEST_F(ControlsTest, LinesRunFromARectangleToTheScreensEdges) {
  const Camera& camera = *Build("components: {Camera: {halfHeight: 16}}").Get<Camera>();
  // The view is 16 units high each way and 16 * 540 / 960 = 9 wide. Each side of the rectangle is
  // prolonged in its own direction: the first runs up from (-1, -2) to (-1, 16), the last runs
  // left from (1, -2) to (-9, -2).
  const auto lines =
      KX_AnimateTool::CalculateTweenLines(&camera, {{{-1, -2}, {-1, 2}, {1, 2}, {1, -2}}}, 1).value();
  EXPECT_THAT(lines[0].point2_edge_world, IsAt(-1, 16));
  EXPECT_THAT(lines[3].point2_edge_world, IsAt(-9, -2));
  EXPECT_EQ(lines[1].edgeType, KX_AnimateTool::EdgeType::Right);
  EXPECT_EQ(lines[2].edgeType, KX_AnimateTool::EdgeType::Bottom);
}

TEST(TextHelperTest, ColoursGoToAndFromHexadecimal) {
  using Helper = KX_TextHelper;
  EXPECT_EQ(Helper::AddSymbols("x", {Helper::TextStyle::b, {}, Color{1, 0, 0, 1}, Helper::TextStyle::u}),
            "<color=#FF0000FF><b>x</b></color>");
  // The 1 skips the number sign. The g is no hexadecimal digit and counts as F, so fg becomes FF.
  EXPECT_EQ(Helper::EncodeColor("x", Helper::ParseColor("#00fg80", 1)), "[c][00FF80]x[-][/c]");
  EXPECT_EQ(Helper::EncodeAlpha(Helper::ParseAlpha("[7F]", 0)), "7F");
}

}  // namespace
