/*
 * Opens by hand the windows and loose components that play never reaches, and checks what they
 * show, save and hand to the device. A test opens a window through the UI manager, taps its
 * widgets by field path and lets frames run so that fades and closings finish. Results are read
 * from the widgets, the saved profile, the count of live tweens and the addresses that the fake
 * platform was asked to open.
 */
#include "battle/game_test.h"
#include "data/profile/game_data.h"
#include "engine/assets/resources.h"
#include "engine/time/tween_player.h"
#include "engine/widgets/ui_queries.h"
#include "engine/widgets/widgets.h"
#include "screens/unopened/loose_components.h"
#include "screens/unopened/panel_life_story.h"
#include "screens/unopened/panel_net_loading.h"
#include "screens/unopened/rating_windows.h"
#include "screens/unopened/unlock_popups.h"
#include "services/local/ad_card.h"
#include "services/service_config.h"
#include "ui/controls/kx_ui_listeners.h"

namespace {

// The windows that no path of the game opens, opened by hand.
class UnopenedTest : public GameTest {
 protected:
  // Returns once the window has finished opening, so its widgets can be tapped at once. The check
  // is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
  template <class T>
  T& Open() {
    T& window = *Ref<T>(UIManager::Instance()->ShowWindow<T>());
    EXPECT_TRUE(RunUntilOpen<T>());
    return window;
  }

  template <class T = Component>
  static T& FieldOf(Component& owner, std::string_view path) {
    // The path must lead to a component of type T; for another type the cast gives null.
    return *Ref<T>(dynamic_cast<T*>(FollowFields(owner, path)));
  }

  // Taps a button and lets what it opens or closes finish.
  void Press(Component& owner, std::string_view path) {
    Tap(FieldOf(owner, path));
    RunFor(1);
  }

  std::vector<StarItem*> Stars() { return Window<Panel_Comment>().node().GetAllBelow<StarItem>(); }

  std::vector<bool> FilledStars() {
    const Sprite* filled = LoadResource<Sprite>("Atlas/MainUI/star-on");
    std::vector<bool> fills;
    // A star counts as filled by the sprite it shows, so the test sees what the player sees and
    // not a stored number.
    for (StarItem* star : Stars()) fills.push_back(star->StarImage().sprite.Get() == filled);
    return fills;
  }
};

TEST_F(UnopenedTest, TheStoryShowsTheSavedRunLevel) {
  Profile().Level = 3;
  Profile().CurrentLevelExperience = 400;
  Panel_LifeStory& story = Open<Panel_LifeStory>();
  EXPECT_FLOAT_EQ(FieldOf<UIImage>(story, "ExpImg").fill, 0.5f);
  EXPECT_EQ(FieldOf<UIText>(story, "currentLvText").Text(), "LV.3");
  EXPECT_EQ(FieldOf<UIText>(story, "nextLvText").Text(), "LV.4");
  Press(story, "closeBtn");
  EXPECT_FALSE(IsShown<Panel_LifeStory>());

  // Numbers below 1 give 1 as well, and 92 is the last whose Fibonacci number fits in 64 signed
  // bits.
  const std::pair<int, int64_t> numbers[] = {
      {-1, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 2}, {10, 55}, {92, 7'540'113'804'746'346'429}};
  for (const auto& [number, fibonacci] : numbers) EXPECT_EQ(Panel_LifeStory::Fibonacci(number), fibonacci);
}

TEST_F(UnopenedTest, TheSpinnerTurnsByOneTweenWhileShown) {
  const int before = TheTweenPlayer().LiveCount();
  // Two rounds of opening and hiding come first: a tween left behind by either would push the
  // later count above before + 1.
  for (int i = 0; i < 2; ++i) {
    Open<Panel_NetLoading>().Hide();
    RunFor(0.5f);
  }
  Panel_NetLoading& loading = Open<Panel_NetLoading>();
  EXPECT_EQ(TheTweenPlayer().LiveCount(), before + 1);

  Node& spinner = FieldOf<UIImage>(loading, "m_loadingImg").node();
  RunFor(2.25f);
  EXPECT_NEAR(spinner.LocalRotation(), 90, 1);
  loading.Hide();
  RunFor(0.5f);
  EXPECT_FALSE(spinner.IsActiveSelf());
  // Hiding must end the tween as well as switch the spinner off.
  EXPECT_EQ(TheTweenPlayer().LiveCount(), before);
}

TEST_F(UnopenedTest, AStarFillsItselfAndThoseBeforeAndOnlyTheFirstFadesTheButtonIn) {
  Panel_Comment& rating = Open<Panel_Comment>();
  ASSERT_EQ(Stars().size(), 5u);
  UIButton& rate = FieldOf<UIButton>(rating, "rateBtn");
  EXPECT_FALSE(rate.node().IsActiveSelf());
  EXPECT_THAT(FilledStars(), testing::Each(false));

  Tap(*Stars()[2]);
  EXPECT_THAT(FilledStars(), testing::ElementsAre(true, true, true, false, false));
  RunFor(0.25f);
  // Caught a quarter of a second into the fade. The next tap must not restart it, so alpha may not
  // drop below this value.
  const float alpha = rate.node().Get<UIGroup>()->alpha;
  EXPECT_GT(alpha, 0);
  EXPECT_LT(alpha, 1);
  Tap(*Stars()[1]);
  EXPECT_THAT(FilledStars(), testing::ElementsAre(true, true, false, false, false));
  EXPECT_GE(rate.node().Get<UIGroup>()->alpha, alpha) << "the fade went on";
  // Lets the fade finish before the button is pressed.
  RunFor(0.5f);

  // Below full marks the player is asked to write; the later button only closes.
  Tap(*Stars()[2]);
  Press(rating, "rateBtn");
  // The saved count is the star's index plus one: index 2 saves 3.
  EXPECT_EQ(Profile().CommentStartCount, 3);
  EXPECT_FALSE(IsShown<Panel_Comment>());
  ASSERT_TRUE(RunUntilOpen<Panel_CommentTip>());
  Press(Window<Panel_CommentTip>(), "laterBtn");
  EXPECT_FALSE(IsShown<Panel_CommentTip>());
  EXPECT_THAT(platform.system.openedAddresses, testing::IsEmpty());

  // Shown again, it starts with no star; full marks go to the store, which the game knows on Android.
  platform.system.details.platform = PlatformKind::Android;
  // The references taken at the first opening are used again below, so this relies on the manager
  // bringing back the same window.
  Open<Panel_Comment>();
  EXPECT_THAT(FilledStars(), testing::Each(false));
  EXPECT_FALSE(rate.node().IsActiveSelf());
  Tap(*Stars()[4]);
  RunFor(0.6f);
  Press(rating, "rateBtn");
  EXPECT_EQ(Profile().CommentStartCount, 5);
  EXPECT_FALSE(IsShown<Panel_CommentTip>());
  EXPECT_THAT(platform.system.openedAddresses,
              testing::ElementsAre(ServiceConfig::Get().storePage + ServiceConfig::Get().AndroidCommentID));
}

TEST_F(UnopenedTest, TheSupportPromptOpensAMail) {
  Press(Open<Panel_CommentTip>(), "okBtn");
  EXPECT_FALSE(IsShown<Panel_CommentTip>());
  // Only the scheme is checked here; the full address has its own test with the analytics.
  EXPECT_THAT(platform.system.openedAddresses, testing::ElementsAre(testing::StartsWith("mailto:")));
}

TEST_F(UnopenedTest, TheUnlockPopupsCloseAndAVideoClosesItsOwn) {
  Press(Open<Panel_GhostUnLockTip>(), "okBtn");
  EXPECT_FALSE(IsShown<Panel_GhostUnLockTip>());

  Panel_WatchAd2UnLockOnline& offer = Open<Panel_WatchAd2UnLockOnline>();
  Press(offer, "watchAdBtn");
  // Press has run 1 second since the tap, so this video closes after about 1 second and the later
  // one after about 6.
  AdCard& card = *Ref<AdCard>(TheScene().FindActive<AdCard>());
  card.Close();
  RunFor(1);
  EXPECT_TRUE(IsShown<Panel_WatchAd2UnLockOnline>()) << "closed early, the video earns nothing";

  Press(offer, "watchAdBtn");
  RunFor(5);
  // Looked up again, because the first card was closed and each video has its own showing.
  Ref<AdCard>(TheScene().FindActive<AdCard>())->Close();
  RunFor(1);
  EXPECT_FALSE(IsShown<Panel_WatchAd2UnLockOnline>());
}

TEST_F(UnopenedTest, ATappedBackgroundHidesItself) {
  Node& background = Node::Create("Background");
  background.Add<BGColliderCheck>();
  // Adding the component switches its node off, so the background stays hidden until something
  // activates it.
  EXPECT_FALSE(background.IsActiveSelf());

  background.SetActive(true);
  // Gives the newly activated component a frame before the click, which goes straight to the
  // listener and not through the screen.
  Step();
  SpriteClickHelper::Get(&background)->__OnPointerClick(UIEvent{});
  EXPECT_FALSE(background.IsActiveSelf());
}

}  // namespace
