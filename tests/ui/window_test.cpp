/*
 * Checks the life of a window from loading to destruction, with its layer, mask, lock and sorting.
 * Small probe windows write each hook they receive into a shared list, which a test takes and
 * compares as a whole, so a missing, repeated or misplaced hook fails. The fixture writes their
 * templates as scratch assets, and these must exist before the first use of the UI manager.
 * Windows with an animation need frames to pass before they can be used again.
 */
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "support/ui_test.h"
#include "ui/ui_manager.h"
#include "ui/window/kx_tween_tool.h"
#include "ui/window/kx_ui_helper.h"
#include "ui/window/kx_window_listener.h"

namespace {

using testing::ElementsAre;

std::vector<std::string>& Heard() { return WorldLocal<std::vector<std::string>>(); }

// Notes each hook with its flags: shown, locked, active.
class Probe : public KX_AWindow {
 protected:
  // The flags follow a space that is written even when none is set: "Show SLA" is shown, locked
  // and active, "AfterHide " is none of them.
  void Note(const std::string& hook) {
    Heard().push_back(hook + " " + (IsShown() ? "S" : "") + (IsLock() ? "L" : "") +
                      (node().IsActive() ? "A" : ""));
  }
  void OnBeforeShow(const WindowData&) override { Note("BeforeShow"); }
  void OnShow(const WindowData&) override { Note("Show"); }
  void OnAfterShow(const WindowData&) override { Note("AfterShow"); }
  void OnBeforeHide(const WindowData&) override { Note("BeforeHide"); }
  void OnHide(const WindowData&) override { Note("Hide"); }
  void OnAfterHide(const WindowData&) override { Note("AfterHide"); }
  void OnClickButton(Node& button) override { Heard().push_back(button.name); }
  void OnClickBgMask() override { Heard().push_back("Mask"); }
  void OnAndroidBackDown() override { Heard().push_back("Back " + node().name); }
};

// Fixes the layer and the mask by type, so that a probe differs from another only in its template
// arguments.
template <UIWindowType layer, UIWindowBgMaskMode mask>
class ProbeIn : public Probe {
  void OnInitProperty(UIWindowProperty& property) override { property = {layer, mask}; }
};

struct Plain : ProbeIn<UIWindowType::Popup, UIWindowBgMaskMode::None> {};
struct Fixed : ProbeIn<UIWindowType::Fixed, UIWindowBgMaskMode::None> {};
// Registered under a path for which the fixture writes no asset, to make loading fail.
struct Lost : ProbeIn<UIWindowType::Normal, UIWindowBgMaskMode::None> {};

// The window stays locked until done is called, so both animations have to pass it on to the
// tween.
struct Popup : ProbeIn<UIWindowType::Popup, UIWindowBgMaskMode::Black>, KX_IWindowAnimate {
  void EnterAnimation(const WindowData&, UIAction done) override {
    KX_TweenTool::PopupOpen(*node().Find("Ok"), done);
  }
  void ExitAnimation(const WindowData&, UIAction done) override {
    KX_TweenTool::PopupClose(*node().Find("Ok"), done);
  }
};

// Sits on the inactive child Upper of Plain, so its entries show that listeners on hidden nodes
// are told as well.
struct Eavesdropper : KX_WindowListener {
  void OnWindowBeforeShow(const WindowData&) override { Heard().push_back("listener"); }
  void OnWindowAfterHide(const WindowData&) override { Heard().push_back("listener"); }
};

REGISTER_WINDOW(Plain, "Plain");
REGISTER_WINDOW(Fixed, "Fixed");
REGISTER_WINDOW(Popup, "Popup");
REGISTER_WINDOW(Lost, "Nowhere");
REGISTER_COMPONENT(Eavesdropper);

class WindowTest : public UITest {
 protected:
  WindowTest() {
    WriteAsset("UI/Prefabs/Common/UI Root.yaml",
               "children: {Canvas: {components: {UIRect: {}, UICanvas: {}}}}");
    WriteAsset("Base.yaml", R"(
components: {UIRect: {anchor: Fill}, UICanvas: {}}
children:
  Ok: {components: {UIButton: {}, UIGroup: {}}})");
    WriteAsset("Fixed.yaml", "{extends: Base, components: {Fixed: {}}}");
    WriteAsset("Popup.yaml", "{extends: Base, components: {Popup: {}}}");
    WriteAsset("Plain.yaml", R"(
extends: Base
components: {Plain: {}}
children:
  Upper: {active: false, components: {UICanvas: {sortingOrder: 5}, Eavesdropper: {}}}
  Effect: {components: {SpriteView: {sortingOrder: 3}, KX_UIEffectRenderSort: {}}})");
  }

  static UIManager& Windows() { return *UIManager::Instance(); }
  // Empties the list as it reads it, so each comparison covers only what came after the one
  // before.
  static std::vector<std::string> TakeHeard() { return std::exchange(Heard(), {}); }
};

TEST_F(WindowTest, HooksRunInOrderAndRefusedStepsRunNone) {
  EXPECT_EQ(Windows().GetWindow<Plain>(), nullptr);
  // Loads the window without showing it. The list below therefore begins with a BeforeShow that
  // finds it inactive.
  Plain* window = Windows().PreLoadWindow<Plain>();
  EXPECT_EQ(window->node().Path(), "UI Root/Canvas/PopupRoot/Plain");
  EXPECT_THAT(window->node().Get<UIRect>()->Size(), IsAt(540, 960));

  const UIAction done = [] { Heard().push_back("done"); };
  // The second call meets a window that is already shown. It returns the window but runs no hook,
  // and done is not called again.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Windows().ShowWindow<Plain>(done, {}), window);
  EXPECT_THAT(TakeHeard(), ElementsAre("BeforeShow ", "listener", "Show SLA", "AfterShow SA", "done"));
  // The second Hide is refused in the same way. The listener hears of the hiding only after the
  // window's own AfterHide.
  for (int i = 0; i < 2; ++i) window->Hide(done);
  EXPECT_THAT(TakeHeard(), ElementsAre("BeforeHide SA", "Hide SLA", "AfterHide ", "listener", "done"));
  EXPECT_EQ(Windows().ShowWindowNamed(ClassName<Plain>()), window);
}

TEST_F(WindowTest, AnAnimatedWindowIsLockedUntilItsAnimationEndsEvenInAPause) {
  // With game time standing still, the animation can end only if it runs in real time.
  Time::SetScale(0);
  Popup* window = Windows().ShowWindow<Popup>();
  // Comes in the middle of the opening animation, and the lock makes it do nothing: no BeforeHide
  // is heard.
  window->Hide();
  EXPECT_TRUE(Windows().IsWindowShown<Popup>());
  EXPECT_THAT(TakeHeard(), ElementsAre("BeforeShow A", "Show SLA"));
  RunFor(0.25f);
  EXPECT_THAT(TakeHeard(), ElementsAre("AfterShow SA"));

  window->Hide();
  // Refused as well, since the closing animation holds the lock. The window no longer counts as
  // shown by then, although its Hide hook still saw the flag.
  Windows().ShowWindow<Popup>();
  EXPECT_FALSE(Windows().IsWindowShown<Popup>());
  RunFor(0.25f);
  EXPECT_THAT(TakeHeard(), ElementsAre("BeforeHide SA", "Hide SLA", "AfterHide "));
  // The closing animation leaves the group transparent.
  EXPECT_EQ(window->node().GetBelow<UIGroup>()->alpha, 0);
}

TEST_F(WindowTest, ALockedWindowSwallowsEveryPress) {
  Windows().ShowWindow<Fixed>();
  Popup* window = Windows().ShowWindow<Popup>();
  int taken = 0;
  window->node().GetBelow<UIButton>()->onClick.Add([&] {
    ++taken;
    window->Hide();
  });
  TakeHeard();
  // One tap on the button and one beside it, on the mask. The opening animation still holds the
  // lock, so neither is heard.
  Tap({270, 480});
  Tap({10, 10});
  EXPECT_THAT(TakeHeard(), ElementsAre());

  RunFor(0.25f);
  Tap({10, 10});
  EXPECT_THAT(TakeHeard(), ElementsAre("AfterShow SA", "Mask"));

  // The second finger went down before the first one locked the window.
  Down({270, 480}, 1);
  // This click hides the window and so locks it. The release of finger 1 and the tap after it come
  // too late, which leaves taken at 1.
  Tap({270, 480});
  Up({270, 480}, 1);
  Tap({270, 480});
  EXPECT_EQ(taken, 1);

  RunFor(0.25f);
  TakeHeard();
  // The popup is gone, and the same point now belongs to the Ok button of the fixed window
  // beneath.
  Tap({270, 480});
  EXPECT_THAT(TakeHeard(), ElementsAre("Ok"));
}

TEST_F(WindowTest, TheLastShownSortsOnTopAndGetsTheBackKey) {
  Node& plain = Windows().ShowWindow<Plain>()->node();
  // The window takes 300, and what lies inside it is renumbered upwards from there in its own
  // order: the sprite with 3 gets 301, the canvas with 5 gets 302.
  EXPECT_EQ(plain.Get<UICanvas>()->sortingOrder, 300);
  EXPECT_EQ(plain.GetBelow<KX_RenderSort>()->sortingOrder(), 301);
  EXPECT_EQ(plain.Find("Upper")->Get<UICanvas>()->sortingOrder, 302);

  Popup* popup = Windows().ShowWindow<Popup>(false, {});
  // The highest active order in Plain is 301, as Upper with 302 is inactive, so the popup starts
  // at 302.
  EXPECT_EQ(popup->MinPanelDepth, 302) << "inactive canvases do not count";
  Windows().ShowWindow<Fixed>();
  // The fixed window was shown later but does not become the top one.
  EXPECT_EQ(Windows().GetCurrentTopWindow(), popup);

  Windows().HideWindow<Plain>();
  Windows().ShowWindow<Plain>();
  // Shown again, Plain moves above the popup's 302.
  EXPECT_EQ(plain.Get<UICanvas>()->sortingOrder, 303);
  TakeHeard();
  platform.input.Push({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
  Step(2);
  // Only the top window hears the key; the popup below it is still shown but gets nothing.
  EXPECT_THAT(TakeHeard(), ElementsAre("Back Plain"));
}

TEST_F(WindowTest, TheMaskIsMadeOnceBehindEverythingElse) {
  Node& popup = Windows().PreLoadWindow<Popup>()->node();
  Windows().ShowWindow<Popup>();
  // The button and one mask: loading and then showing has not made a second.
  ASSERT_EQ(popup.Children().size(), 2u);
  // Children are drawn in order, so the mask must be the first to lie behind the rest.
  const Node& mask = *popup.Children().front();
  EXPECT_EQ(mask.name, "_WindowBg");
  EXPECT_EQ(mask.Get<UIImage>()->color, kBlack.WithAlpha(0.6f));
  EXPECT_THAT(ScreenRectOf(mask)->Size(), IsAt(540, 960));
}

TEST_F(WindowTest, HidingAllSparesFixedWindowsAndClosingDestroys) {
  Windows().ShowWindow<Fixed>();
  // A Ref turns false once its window is destroyed, which the checks below rely on. Shown without
  // its animation, the popup is free at once.
  const Ref<Popup> popup = Windows().ShowWindow<Popup>(false, {});
  // Locked by hand, to show that HideAllWindow hides a locked window too.
  popup->Lock();
  Windows().HideAllWindow(false);
  EXPECT_THAT(Windows().GetAllShownWindows(), ElementsAre(Windows().GetWindow<Fixed>()));

  popup->Close(true);
  RunFor(0.5f);
  ASSERT_TRUE(popup) << "a window that is not shown stays";
  // Shown first, the same window is now really closed and destroyed.
  Windows().ShowWindow<Popup>(false, {})->Close(true);
  RunFor(0.5f);
  EXPECT_FALSE(popup);

  // Unlike HideAllWindow, this takes the fixed window as well.
  Windows().DestroyAllWindow();
  EXPECT_EQ(Windows().GetWindow<Fixed>(), nullptr);
  EXPECT_EQ(Windows().GetCurrentTopWindow(), nullptr);
}

TEST_F(WindowTest, DelaysAndMotionsRunInGameTime) {
  // Even a negative delay waits for the next frame.
  Windows().ShowWindowDelay<Fixed>(-1);
  EXPECT_FALSE(Windows().IsWindowShown<Fixed>());
  Step();
  Fixed* window = Windows().GetWindow<Fixed>();
  Node& button = *window->node().Find("Ok");
  window->MoveTo(&button, {0, 0}, {100, 0}, 1);
  RunFor(0.5f);
  // Halfway through a motion of 1 second over 100 units.
  EXPECT_THAT(button.LocalPosition(), IsAt(50, 0));

  std::string ran;
  // The action marked true is dropped when the window hides, while the next one still runs. The
  // last is due after 1 second, but the window is closed at 0.2 and takes it along.
  window->DelayDoAction(0.1f, true, [&] { ran += "own "; });
  window->DelayDoAction(0.1f, [&] { ran += "hosted "; });
  window->DelayDoAction(1, [&] { ran += "late"; });
  window->Hide();
  RunFor(0.2f);
  window->Close(false);
  RunFor(1);
  EXPECT_EQ(ran, "hosted ");
}

TEST_F(WindowTest, AWindowAlreadyUnderTheRootIsRegisteredButNotShown) {
  // Built before the first call of Windows(), so the manager meets a window it did not load
  // itself.
  Build("children: {Canvas: {components: {UICanvas: {}}, children: {Early: {extends: Fixed}}}}");
  ASSERT_NE(Windows().GetWindow<Fixed>(), nullptr);
  EXPECT_EQ(Windows().GetWindow<Fixed>()->MinPanelDepth, 10);
  EXPECT_FALSE(Windows().IsWindowShown<Fixed>());
}

TEST_F(WindowTest, AMissingTemplateIsLogged) {
  // The failure gives null and log lines but no exception; none is announced, so one would fail
  // the test.
  EXPECT_EQ(Windows().ShowWindow<Lost>(), nullptr);
  EXPECT_TRUE(Logged("prefabPath = Nowhere"));
  EXPECT_TRUE(Logged("CreateWindow() failed!"));
}

TEST_F(WindowTest, ARootWithoutACanvasIsAnError) {
  // Has to exist before the manager is first asked for, which then finds this root and no canvas
  // in it.
  Node::Create("UI Root");
  expectedExceptions = 1;
  Windows();
  EXPECT_TRUE(Logged("UIManager : Can not find Canvas Root!"));
}

}  // namespace
