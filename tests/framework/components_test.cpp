/*
 * Runs the framework's components in a simulated world: touch tracking, the camera adapter, the
 * state switch and the two effect classes. Input is queued on the platform and takes effect in the
 * next Step, while RunFor moves the clock for lifetimes and particles. The effect tests first
 * write an atlas with a single dot, which YAML then addresses as Fx/dot. Effects end by
 * deactivating their node, so IsActive tells whether one is still running.
 */
#include "engine/animation/skeleton.h"
#include "engine/assets/resources.h"
#include "engine/graphics/atlas_file.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_view.h"
#include "engine/widgets/ui_button.h"
#include "framework/components/kx_effect.h"
#include "framework/components/kx_touch_check.h"
#include "framework/components/state_switches.h"
#include "support/world_test.h"
#include "ui/effects/kx_aui_effect.h"

namespace {

using enum InputEvent::Kind;

// Turns the tracker's callbacks into text of the form "begin 10;", holding the kind of report and
// the touch's x, so that one string comparison covers both the reports of a frame and their order.
class TouchCheckTest : public WorldTest {
 protected:
  TouchCheckTest() {
    KXTouchCheck::CreateMain();
    KXTouchCheck& tracker = *KXTouchCheck::main();
    tracker.onTouchBegin.Add([this](TouchInfo touch) { Note("begin", touch); });
    // Stay is reported in frames without movement as well; isMoved tells the two apart.
    tracker.onTouchStay.Add([this](TouchInfo touch) { Note(touch.isMoved ? "move" : "rest", touch); });
    tracker.onTouchEnd.Add([this](TouchInfo touch) {
      Note("end", touch);
      // The end handler closes the touch itself, from inside the callback, so the tracker has to
      // cope with being changed while it reports.
      KXTouchCheck::main()->ForceEndTouch();
    });
  }

  // What one frame with these events reports.
  std::string FrameWith(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) platform.input.Push(event);
    Step();
    // Taking the text out leaves it empty for the next frame.
    return std::exchange(trace, "");
  }

 private:
  void Note(std::string_view what, TouchInfo touch) {
    trace += fmt::format("{} {};", what, touch.currentPoint.x);
  }

  std::string trace;
};

TEST_F(TouchCheckTest, FollowsOneFingerAtATime) {
  // Both fingers land in one frame and only the first is followed. Finger 1 lifting later shows up
  // as nothing but a resting finger 0.
  EXPECT_EQ(FrameWith({{FingerDown, 0, {10, 0}}, {FingerDown, 1, {90, 0}}}), "begin 10;");
  EXPECT_EQ(FrameWith({{FingerMoved, 0, {20, 0}}}), "move 20;");
  EXPECT_EQ(FrameWith({{FingerUp, 1, {90, 0}}}), "rest 20;");
  // The end carries the last tracked point, 20, not the 30 of the lifting event. It is reported
  // before the begin of the finger that lands in the same frame.
  EXPECT_EQ(FrameWith({{FingerUp, 0, {30, 0}}, {FingerDown, 2, {50, 0}}}), "end 20;begin 50;");
}

TEST_F(TouchCheckTest, IgnoresATouchThatBeginsOnAButton) {
  Build("components: {UICanvas: {}, UIRaycaster: {}}\nchildren: {Button: {components: {UIButton: {}}}}");
  Step();
  EXPECT_EQ(FrameWith({{FingerDown, 0, ScreenSize() / 2.0f}}), "");
  // Sliding off the button does not turn finger 0 into a tracked touch. Finger 1 begins one even
  // though finger 0 is still down.
  EXPECT_EQ(FrameWith({{FingerMoved, 0, {5, 5}}}), "");
  EXPECT_EQ(FrameWith({{FingerDown, 1, {5, 5}}}), "begin 5;");
}

class SmallComponentsTest : public WorldTest {};

TEST_F(SmallComponentsTest, TheAdapterShowsTheDesignWidth) {
  Node& node = Build("components: {Camera: {}, Camera2DAdapter: {targetCamera: .}}");
  Step();
  EXPECT_NEAR(node.Get<Camera>()->View().Size().x, 19.2f, 1e-4f);
}

TEST_F(SmallComponentsTest, ASelectedSwitchTakesNoClicks) {
  // A dot as reference means the node itself, so clickBtn is the UIButton beside the switch.
  Node& node = Build(
      "components: {UIButton: {}, TransformStateCtr: {clickBtn: ., enableTransform: Lit, disableTransform: "
      "Dim}}\n"
      "children: {Lit: {}, Dim: {}}");
  node.Get<TransformStateCtr>()->SetState(true);
  EXPECT_TRUE(node.Find("Lit")->IsActive());
  EXPECT_FALSE(node.Find("Dim")->IsActive());
  EXPECT_FALSE(node.Get<UIButton>()->IsInteractable());
}

TEST_F(SmallComponentsTest, AnEffectWithoutALifetimeLastsAsLongAsItsParticles) {
  WriteAsset("Fx.atlas",
             AtlasFile{{{"page.png", 4, 4}}, {{.name = "dot", .width = 4, .height = 4}}}.ToText());
  Node& node = Build("components: {KXEffect: {}, ParticleEmitter: {sprites: [Fx/dot], burst: 3, life: 1.5}}");
  node.Get<KXEffect>()->Play();
  // No lifetime is given, so the particles' life of 1.5 seconds decides: the node is active at 1.2
  // and gone by 1.7.
  RunFor(1.2f);
  EXPECT_TRUE(node.IsActive());
  RunFor(0.5f);
  EXPECT_FALSE(node.IsActive());
}

TEST_F(SmallComponentsTest, AWindowEffectEndsWithItsLifetimeEvenWhileItsParticlesFly) {
  WriteAsset("Fx.atlas",
             AtlasFile{{{"page.png", 4, 4}}, {{.name = "dot", .width = 4, .height = 4}}}.ToText());
  const struct {
    float lifetime;
    // A lifetime of -1 leaves the end to the particles, 1.5 seconds; 0.5 cuts the effect short
    // while they still have a second to live.
    float lasts;  // seconds
  } cases[] = {{-1, 1.5f}, {0.5f, 0.5f}};
  for (const auto& [lifetime, lasts] : cases) {
    SCOPED_TRACE(lifetime);
    // Doubled braces are literal ones to fmt; the single pair takes the lifetime.
    Node& node = Build(fmt::format(
        "components: {{KX_AUIEffect: {{m_LifeTimeMax: {}}}, ParticleEmitter: {{sprites: [Fx/dot], burst: 3, "
        "life: 1.5}}}}",
        lifetime));
    node.Get<KX_AUIEffect>()->Play();
    // The checks bracket the end, 0.2 seconds before and 0.1 after: for the second case at 0.3 and
    // 0.6 seconds.
    RunFor(lasts - 0.2f);
    EXPECT_TRUE(node.IsActive());
    RunFor(0.3f);
    EXPECT_FALSE(node.IsActive());
  }
}

TEST_F(SmallComponentsTest, AWindowEffectDrawsInItsOwnQueueThroughACopyOfTheSharedMaterial) {
  WriteAsset("Fx.atlas",
             AtlasFile{{{"page.png", 4, 4}}, {{.name = "dot", .width = 4, .height = 4}}}.ToText());
  WriteAsset("Glow.yaml", "{type: Material, shader: Additive}");
  Build("components: {Camera: {}}");
  // A dot of the shared material at x, under whatever else is named.
  const auto place = [this](float x, const std::string& components) -> SpriteView& {
    Node& node = Build("components: {" + components + "SpriteView: {sprite: Fx/dot, material: Glow}}");
    node.SetPosition({x, 0});
    return *node.Get<SpriteView>();
  };
  // The text ends in a comma and a space because place puts it directly in front of the SpriteView
  // entry.
  const auto effect = [](int queue, int order) {
    return fmt::format(
        "KX_AUIEffect: {{useRenderInfo: true, renderInfo: {{renderQueue: {}, sortingOrder: {}}}}}, ", queue,
        order);
  };
  // The dots are created in the reverse of the expected drawing order, so creation order cannot
  // produce the result by chance.
  SpriteView& higher = place(2, effect(10002, 0));
  place(1, effect(10001, 5));
  SpriteView& plain = place(0, "");
  // Even a sorting order of 9 leaves this dot at the bottom, because the queue is compared first.
  plain.sortingOrder = 9;
  std::vector<int> xs;
  const auto vertices = TheRenderer().BuildDrawList().vertices();
  // A dot has four vertices, so every fourth one starts a new dot. Rounding takes off the dot's
  // small extent and gives back the x it was placed at.
  for (size_t i = 0; i < vertices.size(); i += 4)
    xs.push_back(static_cast<int>(std::round(vertices[i].position.x)));
  EXPECT_THAT(xs, testing::ElementsAre(0, 1, 2));

  const Material& glow = *LoadResource<Material>("Glow");
  // Writing the queue into the shared material would move the plain dot as well. The effect
  // therefore works on a copy, which keeps the shader.
  EXPECT_EQ(glow.renderQueue, Material::kDefaultQueue);
  EXPECT_EQ(plain.material.Get(), &glow);
  ASSERT_NE(higher.material.Get(), &glow);
  EXPECT_EQ(&higher.material->shader(), &glow.shader());

  higher.node().Get<KX_AUIEffect>()->DestroyNow();
  EXPECT_EQ(higher.material.Get(), &glow) << "a drawable that outlives the effect has the material back";
}

TEST_F(SmallComponentsTest, PlayingAnEffectAgainStartsItsFiguresOver) {
  WriteAsset("Fx.atlas",
             AtlasFile{{{"page.png", 4, 4}}, {{.name = "dot", .width = 4, .height = 4}}}.ToText());
  WriteAsset("Rigs/Flash.yaml", "atlas: Fx\nbones: {root: {sprite: dot}}\nclips: {glow: {seconds: 3}}");
  // The class is a template parameter because its name goes into the YAML and its type into the
  // lookup. A failed ASSERT leaves only this lambda, so the other class is still tried.
  const auto playTwice = [this]<class Effect>() {
    SCOPED_TRACE(ClassName<Effect>());
    Node& node =
        Build("components: {" + ClassName<Effect>() + ": {}, Skeleton: {rig: Rigs/Flash, clip: glow}}");
    Effect& effect = *node.Get<Effect>();
    const Skeleton& figure = *node.Get<Skeleton>();
    effect.Play();
    // The clip lasts 3 seconds, so after one second the figure is in the middle of it and a
    // restart can be told from an end.
    RunFor(1);
    effect.Pause();
    ASSERT_GT(figure.Current(0).Elapsed(), 0);

    effect.Play();
    // Read before another step, this shows that Play itself rewinds the figure; the run after it
    // shows that the pause was lifted.
    EXPECT_EQ(figure.Current(0).Elapsed(), 0);
    RunFor(0.5f);
    EXPECT_GT(figure.Current(0).Elapsed(), 0) << "its speed is back";
  };
  // A lambda's template argument cannot be deduced here, so the call operator has to be named.
  playTwice.operator()<KX_AUIEffect>();
  playTwice.operator()<KXEffect>();
}

}  // namespace
