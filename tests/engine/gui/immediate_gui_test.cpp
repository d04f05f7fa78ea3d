/*
 * Runs a small ImGui window inside a component's Gui hook and checks when the GUI exists, which
 * taps it takes from the game, and how it recovers from an exception. Steps run the frame, and
 * building the draw list shows what the GUI drew.
 */
#include "engine/gui/immediate_gui.h"

#include <imgui.h>

#include "bake/steps/fonts.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "support/world_test.h"

namespace {

using Kind = InputEvent::Kind;

// A window at (100, 100) that is filled by one button, at half size and 40 pixels down.
class ButtonWindow : public Component {
 public:
  int presses = 0;
  bool fails = false;

 private:
  void Gui() override {
    // On screen the window covers (50, 90) to (150, 190) from the top left. A tap at (100, 140)
    // hits its middle, while (200, 200), the middle before the transform, misses.
    TheGui().transform = {0.5f, {0, 40}};
    TheGui().Open();
    ImGui::SetNextWindowPos({100, 100});
    ImGui::SetNextWindowSize({200, 200});
    ImGui::Begin("Test", nullptr, ImGuiWindowFlags_NoDecoration);
    // Leaves Begin without its End, so the next frame has to cope with an unfinished window.
    if (fails) throw std::runtime_error("in the middle of a window");
    presses += ImGui::Button("全屏", {-1, -1});
    ImGui::End();
  }
};

class Bystander : public Component {};

class ImmediateGuiTest : public WorldTest {
 protected:
  ImmediateGuiTest() {
    for (Typeface typeface : {Typeface::Latin, Typeface::SimplifiedChinese}) {
      WriteAsset(std::string(kTypefacePaths[static_cast<int>(typeface)]), CutFont(typeface, {U'全', U'屏'}));
    }
  }

  // Returns the vertex count of the last picture only.
  size_t DrawVertices(int pictures = 3) {
    size_t count = 0;
    for (int i = 0; i < pictures; ++i) {
      Step();
      count = TheRenderer().BuildDrawList().vertices().size();
    }
    return count;
  }

  // True when the game never heard of it.
  bool Tap(Vec2 fromTopLeft) {
    // Input counts y from the bottom, ImGui from the top.
    const Vec2 position(fromTopLeft.x, ScreenSize().y - fromTopLeft.y);
    platform.input.Push({Kind::FingerDown, 0, position});
    platform.input.Push({Kind::FingerUp, 0, position});
    Step();
    const bool taken = Input::Fingers().empty();
    // Further frames give the button time to see the press and the release.
    DrawVertices();
    return taken;
  }
};

TEST_F(ImmediateGuiTest, IsNotSetUpWhileNobodyUsesIt) {
  Node::Create("Bystander").Add<Bystander>();
  EXPECT_EQ(DrawVertices(), 0u);
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

TEST_F(ImmediateGuiTest, TakesTheTapsOnItsWindowsWhileTheyAreShown) {
  ButtonWindow& window = Node::Create("Console").Add<ButtonWindow>();
  EXPECT_GT(DrawVertices(), 0u);
  // Returns null for a missing character instead of a substitute, so the glyph must really be in
  // the font.
  EXPECT_NE(ImGui::GetIO().Fonts->Fonts[0]->FindGlyphNoFallback(U'屏'), nullptr);

  EXPECT_FALSE(Tap({200, 200}));
  EXPECT_TRUE(Tap({100, 140}));
  EXPECT_EQ(window.presses, 1);

  window.SetEnabled(false);
  EXPECT_EQ(DrawVertices(), 0u);
  EXPECT_FALSE(Tap({100, 140}));
}

TEST_F(ImmediateGuiTest, SurvivesAHookThatThrows) {
  ButtonWindow& window = Node::Create("Console").Add<ButtonWindow>();
  window.fails = true;
  expectedExceptions = 1;
  DrawVertices(1);

  window.fails = false;
  DrawVertices();
  Tap({100, 140});
  EXPECT_EQ(window.presses, 1);
}

}  // namespace
