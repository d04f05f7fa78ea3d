/*
 * Checks what the player sees during a run: the stick, the life and boss bars, the clock, banners,
 * warnings and floating numbers. Input goes through the platform's queue and most messages through
 * the event dispatcher, so the real path from cause to picture is used. Floating numbers are
 * checked twice over: as label objects, and as the vertices of text that the scene's camera would
 * draw, which tells whether a label is really visible. The timing is tight, since many checks fall
 * just before or just after an effect ends.
 */
#include "battle/player/player_cam_controller.h"
#include "battle/player/player_controller.h"
#include "battle/run/battle_controller.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/text/glyph_drawing.h"
#include "engine/text/world_text.h"
#include "engine/widgets/widgets.h"
#include "framework/events/event_dispatcher.h"
#include "screens/run/message_hurt_value.h"
#include "screens/run/panel_boss_warning.h"
#include "screens/run/panel_game.h"
#include "screens/run/run_windows_test.h"

namespace {

class HudTest : public RunWindowsTest {
 protected:
  static Panel_Game& Hud() { return Window<Panel_Game>(); }

  void Finger(InputEvent::Kind kind, Vec2 position) {
    platform.input.Push({.kind = kind, .position = position});
    // One step for each event, so that press, drag and release reach the game in separate frames.
    Step();
  }

  // How far the hero walks while the stick is held to the right.
  float Steer(float seconds) {
    const float before = Hero().ePosition.x;
    Finger(InputEvent::Kind::FingerDown, {200, 300});
    // The stick follows the offset from the first touch, here 100 to the right and none upwards.
    Finger(InputEvent::Kind::FingerMoved, {300, 300});
    RunFor(seconds);
    Finger(InputEvent::Kind::FingerUp, {300, 300});
    return Hero().ePosition.x - before;
  }

  static std::vector<WorldText*> FloatingLabels() {
    std::vector<WorldText*> labels;
    // Searched from the root of the camera's tree, since the labels stand in the world and not
    // below a window.
    for (Message_HurtValue* label :
         PlayerCamController::Instance()->node().Root().GetAllBelow<Message_HurtValue>()) {
      if (label->node().IsActive()) labels.push_back(label->node().GetBelow<WorldText>());
    }
    return labels;
  }

  // Each corner of text that the scene's camera draws within that distance of the point.
  static std::vector<Vertex> TextCornersNear(Vec2 point, float distance = 1) {
    const DrawList& list = TheRenderer().BuildDrawList();
    // The first pass is the scene's; text of the windows is left out this way.
    const DrawList::Pass& scene = list.passes().front();
    EXPECT_TRUE(scene.view.Contains(point));
    std::vector<Vertex> corners;
    // A pass owns a run of neighbouring batches, and a batch a run of quads with four vertices
    // each, hence the factor 4 below.
    for (const DrawList::Batch& batch : list.batches().subspan(scene.firstBatch, scene.batchCount)) {
      if (batch.state.material != &GlyphMaterial()) continue;
      for (const Vertex& corner : list.vertices().subspan(4 * batch.firstQuad, 4 * batch.quadCount)) {
        if (Length(corner.position - point) < distance) corners.push_back(corner);
      }
    }
    return corners;
  }

  static std::vector<uint8_t> TextAlphasNear(Vec2 point) {
    std::vector<uint8_t> alphas;
    for (const Vertex& corner : TextCornersNear(point)) alphas.push_back(corner.color.a);
    return alphas;
  }

  // From the lowest corner of text near the point to the highest.
  static float TextHeightNear(Vec2 point) {
    // A wider reach than the default 1, so that the corners of an enlarged number are not cut off.
    const std::vector<Vertex> corners = TextCornersNear(point, 2);
    const auto [low, high] =
        std::ranges::minmax(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    return corners.empty() ? 0 : high.position.y - low.position.y;
  }
};

TEST_F(HudTest, TheStickMovesTheHeroOnlyWhileThatIsAllowed) {
  EXPECT_GT(Steer(0.5f), 1);
  BattleController::Instance()->SetMoveEnable(false);
  EXPECT_EQ(Steer(0.5f), 0);
  BattleController::Instance()->SetMoveEnable(true);
  EXPECT_GT(Steer(0.5f), 1);
}

TEST_F(HudTest, TheLifeBarKeepsUpWithTheHero) {
  Steer(0.5f);
  const Vec2 hero = PlayerCamController::Instance()->mGameCamera->WorldToScreen(Hud().player->Position());
  const Rect bar = *ScreenRectOf(FieldOf<Panel_Game>("lifeBar").node());
  EXPECT_NEAR(bar.Center().x, hero.x, 0.5f);
  // Screen height grows upwards here, so the bar's top edge lies below the hero.
  EXPECT_LT(bar.max.y, hero.y);
}

TEST_F(HudTest, OnlyTheLastFiveSecondsPulse) {
  const UIImage& glow = FieldOf<Panel_Game, UIImage>("countDownWarning");
  Hud().SetTimeText("00:06", 6);
  EXPECT_EQ(glow.color.a, 0);
  // The glow is full at once and gone 0.35 seconds later, within the second, so every second can
  // pulse anew. The text must be back at its own size by then.
  Hud().SetTimeText("00:05", 5);
  EXPECT_EQ(glow.color.a, 1);
  RunFor(0.35f);
  EXPECT_EQ(glow.color.a, 0);
  EXPECT_EQ(FieldOf<Panel_Game>("countDownText").node().LocalScale(), Vec2(1));
}

TEST_F(HudTest, TheHurtFlashLeavesNoTrace) {
  const UIImage& flash = FieldOf<Panel_Game, UIImage>("hurtBackGround");
  EXPECT_EQ(flash.color.a, 0);
  Hero().OnHurt(1);
  // The hit raises the flash, but it takes a frame to show.
  Step();
  EXPECT_GT(flash.color.a, 0.5f);
  RunFor(1);
  EXPECT_EQ(flash.color.a, 0);
}

TEST_F(HudTest, TheBossBarTakesTheClocksPlaceUntilAWaveStarts) {
  Hud().ShowBossLifeBar();
  EXPECT_TRUE(Shows<Panel_Game>("bossBarFill"));
  EXPECT_FALSE(Shows<Panel_Game>("countDownText"));
  // The start of a wave alone must bring the clock back; nothing here hides the bar directly.
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::WaveStart);
  EXPECT_FALSE(Shows<Panel_Game>("bossBarFill"));
  EXPECT_TRUE(Shows<Panel_Game>("countDownText"));
}

TEST_F(HudTest, TheWaveBannerCallsBackOnceForEachShowing) {
  int calls = 0;
  // Two rounds, as a banner shown again must start afresh and must not call the earlier callback
  // once more.
  for (int showing = 1; showing <= 2; ++showing) {
    Hud().ShowWaveStartPanel([&] { ++calls; });
    RunFor(0.75f);
    EXPECT_EQ(CountLabels("Wave 1 start!"), 1);
    RunFor(1);
    EXPECT_EQ(CountLabels("Wave 1 start!"), 0);
    EXPECT_EQ(calls, showing);
  }
}

TEST_F(HudTest, TheBossWarningBlinksTwiceAtEachShowing) {
  for (int showing = 0; showing < 2; ++showing) {
    UIManager::Instance()->ShowWindow<Panel_BossWarning>();
    // Quarters of a second: full, clear, full, clear. The window closes on the step after the last
    // one.
    for (const float alpha : {1, 0, 1, 0}) {
      RunFor(0.25f);
      EXPECT_NEAR((FieldOf<Panel_BossWarning, UIGroup>("bg").alpha), alpha, 0.01f);
    }
    Step();
    EXPECT_FALSE(IsShown<Panel_BossWarning>());
  }
}

TEST_F(HudTest, AFloatingNumberWaitsOutAPauseAndIsReusedAfresh) {
  RunFor(2);
  // Values are rounded down, not towards zero: 12.9 shows 12, but -3.2 shows -4.
  for (const auto& [value, shown] : {std::pair{12.9f, "12"}, {-3.2f, "-4"}}) {
    EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::Panel_Message_ShowHurtValue_Custom, value,
                                              Vec2(1, 2), kWhite.WithAlpha(0.3f));
    Time::SetScale(0);
    // Far longer than a label lives, but no game time passes, so it must still be as fresh as when
    // shown. In the second round this also proves that the fade of the first has left nothing on a
    // reused label.
    RunFor(2);
    const std::vector<WorldText*> labels = FloatingLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Text(), shown);
    EXPECT_EQ(labels[0]->Alpha(), 1);
    EXPECT_EQ(labels[0]->node().LocalScale(), Vec2(1));

    Time::SetScale(1);
    RunFor(1);
    EXPECT_THAT(FloatingLabels(), testing::IsEmpty());
  }
}

TEST_F(HudTest, AFloatingNumberIsDrawnWhereItIsShownFadesAndGoesBackToItsPool) {
  const Vec2 place = Hero().ePosition + Vec2(2, 1);
  const Vec2 text = place + Vec2(0, 1.4f);  // where the label's text rests
  EXPECT_THAT(TextAlphasNear(text), testing::IsEmpty());
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::Panel_Message_ShowHurtValue_Custom, 57.0f,
                                            place, kWhite);
  // Two digits, each an outline and a fill.
  EXPECT_THAT(TextAlphasNear(text), testing::AllOf(testing::SizeIs(16), testing::Each(255)));

  RunFor(0.6f);
  // The same 16 corners, 2 digits by 2 layers by 4, are still drawn but no longer opaque: the fade
  // has begun.
  EXPECT_THAT(TextAlphasNear(text), testing::AllOf(testing::SizeIs(16), testing::Each(testing::Lt(255))));
  EXPECT_EQ(FloatingLabels().size(), 1u);
  RunFor(0.15f);
  // 0.75 seconds after the showing the label is back in its pool.
  EXPECT_THAT(FloatingLabels(), testing::IsEmpty());
  EXPECT_THAT(TextAlphasNear(text), testing::IsEmpty());
}

TEST_F(HudTest, AFloatingNumberOutOfPlayIsNotDrawnButItsSequenceRunsOn) {
  RunFor(1);
  const Vec2 place = Hero().ePosition + Vec2(2, 1);
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::Panel_Message_ShowHurtValue_Custom, 57.0f,
                                            place, kWhite);
  // The text sits on a child; its parent is the node that goes to the pool and comes back.
  Node& label = *FloatingLabels().at(0)->node().Parent();
  label.SetActive(false);
  EXPECT_THAT(TextAlphasNear(place + Vec2(0, 1.4f)), testing::IsEmpty());
  label.SetActive(true);
  EXPECT_THAT(TextAlphasNear(place + Vec2(0, 1.4f)), testing::SizeIs(16));
  // Switching the label off and on must not have cancelled its sequence, or it would stay in play
  // for good.
  RunFor(0.75f);
  EXPECT_FALSE(label.IsActiveSelf()) << "back in its pool";
}

// Larger through the font, so that the label's own scale stays as the hop and the fade leave it.
TEST_F(HudTest, ACriticalNumberIsLargerInFontOnlyAndItsLooksDoNotStick) {
  RunFor(1);
  const Vec2 critical = Hero().ePosition + Vec2(-4, 1), plain = Hero().ePosition + Vec2(4, 1);
  const Vec2 rest(0, 1.4f);  // where a label's text rests above it
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::Panel_Message_ShowHurtValue, 3.0f, critical,
                                            true);
  // The plain number borrows this colour, so that colour cannot be what makes a number large.
  const Color criticalColor = FloatingLabels().at(0)->Style().color;
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::Panel_Message_ShowHurtValue_Custom, 3.0f,
                                            plain, criticalColor);
  // If the size came from the node's scale, the hop and the fade, which set that scale, would undo
  // it.
  for (const WorldText* label : FloatingLabels()) EXPECT_EQ(label->node().Parent()->LocalScale(), Vec2(1));
  const float criticalHeight = TextHeightNear(critical + rest), plainHeight = TextHeightNear(plain + rest);
  EXPECT_GT(plainHeight, 0.5f);
  EXPECT_GT(criticalHeight, 1.5f * plainHeight) << "a custom number in the critical colour keeps its size";
}

TEST_F(HudTest, NumbersShownAtOnePlaceAreSeparateLabels) {
  RunFor(1);
  const Vec2 place = Hero().ePosition + Vec2(2, 1);
  for (int i = 0; i < 2; ++i) {
    EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::Panel_Message_ShowHurtValue, 3.0f, place,
                                              false);
  }
  // Same value, same place, same frame: the second number neither replaces the first nor joins it.
  EXPECT_EQ(FloatingLabels().size(), 2u);
  EXPECT_THAT(TextAlphasNear(place + Vec2(0, 1.4f)), testing::SizeIs(2 * 8)) << "one digit each, outlined";
}

}  // namespace
