/*
 * Plays taps and drags on canvases built from YAML and checks which widget reacts. Canvas wires
 * its buttons so that a click appends the button's name to a shared string, which the tests read
 * and empty between gestures. Positions are screen pixels, mostly given relative to the centre,
 * where a widget lies unless it is told otherwise. The scroll view and joystick tests keep one
 * gesture going over several moves, so their later numbers depend on the earlier steps.
 */
#include "engine/widgets/ui_events.h"
#include "engine/widgets/ui_joystick.h"
#include "engine/widgets/ui_scroll_view.h"
#include "support/ui_test.h"

namespace {

constexpr Vec2 kMiddle{270, 480};

// One canvas unit is one pixel.
class PointerTest : public UITest {
 protected:
  // The children text is pasted straight after the key, so it has to start with a line break and
  // be indented. Buttons are wired once here; one added later would not be recorded.
  Node& Canvas(const std::string& children, int order = 0) {
    Node& canvas = Build("components: {UIRect: {}, UICanvas: {}, UIRaycaster: {}}\nchildren:" + children);
    canvas.Get<UICanvas>()->sortingOrder = order;
    for (UIButton* button : canvas.GetAllBelow<UIButton>()) {
      button->onClick.Add([this, button] { clicks += button->node().name; });
    }
    return canvas;
  }

  // Emptying the record along with reading it keeps one tap's clicks out of the next expectation.
  std::string ClicksOfTap(Vec2 point = kMiddle) {
    Tap(point);
    return std::exchange(clicks, {});
  }

  std::string clicks;
};

TEST_F(PointerTest, TheFrontmostCatcherGetsThePress) {
  Node& front = Canvas(R"(
  A: {components: {UIButton: {}}}
  B: {components: {UIButton: {}}}
  Decoration: {components: {UIImage: {}}})",
                       5);
  Canvas("\n  C: {components: {UIButton: {}}}", 4);
  // A, B and C lie on the same spot. B wins as the later sibling on the canvas with the higher
  // order, and Decoration, though last, lets presses through until its blocks flag is set.
  EXPECT_EQ(ClicksOfTap(), "B");
  EXPECT_EQ(ClicksOfTap(kMiddle + Vec2(60, 0)), "B") << "small buttons are grown to a finger's size";
  EXPECT_EQ(ClicksOfTap(kMiddle + Vec2(70, 0)), "");

  front.Find("B")->Get<UIButton>()->SetInteractable(false);
  // A button that is not interactable still swallows the press, so A below it stays silent.
  // Deactivating B is what uncovers A.
  EXPECT_EQ(ClicksOfTap(), "");
  front.Find("B")->SetActive(false);
  EXPECT_EQ(ClicksOfTap(), "A");

  UIGroup& group = front.Add<UIGroup>();
  group.interactable = false;
  EXPECT_EQ(ClicksOfTap(), "");
  // With interactable off, the group's widgets still catch the press. Turning blocks off as well
  // lets it fall through to C on the lower canvas.
  group.blocks = false;
  EXPECT_EQ(ClicksOfTap(), "C");
  group.SetEnabled(false);

  front.Find("Decoration")->Get<UIImage>()->blocks = true;
  EXPECT_EQ(ClicksOfTap(), "");
  // Without its raycaster the whole front canvas stops catching, including the blocking
  // Decoration.
  front.Get<UIRaycaster>()->SetEnabled(false);
  EXPECT_EQ(ClicksOfTap(), "C");
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameButton) {
  Node& canvas = Canvas(R"(
  A: {components: {UIButton: {}}}
  B: {components: {UIRect: {at: [0, 200]}, UIButton: {}}})");
  Down(kMiddle);
  EXPECT_TRUE(TheUIEvents().IsFingerOverWidget(0));
  Up(kMiddle + Vec2(0, 200));
  EXPECT_EQ(clicks, "");

  Down(kMiddle);
  MoveTo(kMiddle + Vec2(0, 200));
  // Only the two ends of the gesture count: the finger passes over B but is let go 30 pixels from
  // A's centre, still on A.
  Up(kMiddle + Vec2(30, 0));
  EXPECT_EQ(std::exchange(clicks, {}), "A");

  Down(kMiddle);
  // The pressed button vanishes before the release, which then has nothing to click.
  canvas.Find("A")->DestroyNow();
  Up(kMiddle);
  EXPECT_EQ(clicks, "");
}

TEST_F(PointerTest, AScrollViewTakesOverADragClipsAndSpringsBack) {
  Node& canvas = Canvas(R"(
  View:
    components: {UIRect: {size: 400}, UIScrollView: {content: List}}
    children:
      List:
        components: {UIRect: {anchor: TopEdge, pivot: Top}, UIColumn: {fits: true}}
        children:
          A: {components: {UIRect: {size: 450}, UIButton: {}}}
          B: {components: {UIRect: {size: 450}, UIButton: {}}})");
  const UIScrollView& view = *canvas.GetBelow<UIScrollView>();
  // With scaled time stopped, the glide and the spring further down must run on unscaled time.
  Time::SetScale(0);
  // The column sets the list's height in this step: two children of 450 make 900, which leaves 500
  // to scroll in a view of 400.
  Step();
  EXPECT_FALSE(IsVisible(*canvas.Find("View/List/B")));
  // This point is on B's rectangle but below the view, which ends 200 under the centre, so
  // clipping has to stop the tap too.
  EXPECT_EQ(ClicksOfTap(kMiddle - Vec2(0, 300)), "");

  Down(kMiddle);
  Up(kMiddle + Vec2(0, 4));
  EXPECT_EQ(std::exchange(clicks, {}), "A") << "a wobble is no drag";

  Down(kMiddle);
  for (int y = 20; y <= 120; y += 20) MoveTo(kMiddle + Vec2(0, y));
  // The finger has moved 120, but the first 20 are spent on recognising the drag.
  EXPECT_NEAR(view.Offset(), 100, 0.01f);
  Up(kMiddle + Vec2(0, 120));
  EXPECT_EQ(clicks, "");
  RunFor(0.2f);
  EXPECT_GT(view.Offset(), 200) << "it glides on";

  Down(kMiddle);
  MoveTo(kMiddle + Vec2(0, 20));
  // From an offset above 200, another 430 pulls the list past its end at 500; after the release it
  // springs back there.
  MoveTo(kMiddle + Vec2(0, 450));
  EXPECT_GT(view.Offset(), 510);
  Up(kMiddle + Vec2(0, 450));
  RunFor(1);
  EXPECT_NEAR(view.Offset(), 500, 1);
  EXPECT_TRUE(IsVisible(*canvas.Find("View/List/B")));
}

TEST_F(PointerTest, TheJoystickFloatsUnderOneFinger) {
  Node& canvas = Canvas(R"(
  Stick:
    components: {UIRect: {anchor: Fill}, UIJoystick: {base: Base, knob: Base/Knob, radius: 100}}
    children:
      Base: {components: {UIRect: {}}, children: {Knob: {}}})");
  UIJoystick& stick = *canvas.GetBelow<UIJoystick>();
  const Node& base = *canvas.Find("Stick/Base");
  std::string heard;
  stick.pressed.Add([&] { heard += "v"; });
  stick.released.Add([&] { heard += "^"; });

  Down({100, 100});
  EXPECT_THAT(CenterOf(base), IsAt(100, 100));
  MoveTo({105, 100});
  // Five pixels out of a radius of 100 fall in the dead zone, whereas 50 pixels read as 0.5.
  EXPECT_THAT(stick.Axes(), IsAt(0, 0));
  MoveTo({100, 150});
  EXPECT_THAT(stick.Axes(), IsAt(0, 0.5));
  Down({400, 400}, 1);
  Up({450, 400}, 1);
  MoveTo({100, 300});
  EXPECT_THAT(stick.Axes(), IsAt(0, 1));
  // The finger is 200 above the base, twice the radius, so the base is dragged along until it is
  // 100 behind and the axis stays at 1.
  EXPECT_THAT(CenterOf(base), IsAt(100, 200));
  EXPECT_EQ(heard, "v");

  stick.SetEnabled(false);
  MoveTo({100, 310});
  EXPECT_THAT(stick.Axes(), IsAt(0, 0));
  stick.SetEnabled(true);
  // The first move after enabling counts as a new press and centres the base at (100, 320), so the
  // next one, 50 to the right, reads (0.5, 0).
  MoveTo({100, 320});
  MoveTo({150, 320});
  EXPECT_THAT(stick.Axes(), IsAt(0.5, 0)) << "a finger that stayed down steers again";

  Up({150, 320});
  // The second "v" comes from that new press. Disabling the stick zeroed its axes without raising
  // released, so the one "^" belongs to the final release.
  EXPECT_EQ(heard, "vv^");
  EXPECT_THAT(stick.Axes(), IsAt(0, 0));
  EXPECT_THAT(CenterOf(base), IsAt(270, 480));
}

}  // namespace
