// The texts of which a player sees only a few in a run of the game, each laid out in the label that shows it,
// in every language that a device may ask for: the cards of every weapon and stat, the names of the ranks,
// and the captions of the tab bar side by side.
#include "battle/game_test.h"
#include "battle/run/level_controller.h"
#include "data/config/config_controller.h"
#include "data/config/player_config.h"
#include "data/config/rank_config.h"
#include "data/config/weapon_config.h"
#include "data/text/localization_mgr.h"
#include "engine/assets/fields.h"
#include "engine/widgets/ui_queries.h"
#include "engine/widgets/widgets.h"
#include "framework/helpers/game_util.h"
#include "screens/menu/game_main_window_menu_item.h"
#include "screens/menu/panel_game_main_window.h"
#include "screens/menu/rank/panel_rank_window.h"
#include "screens/run/panel_buff_choose.h"

namespace {

// A text in a label that cannot hold it, or whose characters the fonts lack, as "language: text".
struct Misfits {
  std::vector<std::string> found;

  void Check(Object& window, std::string_view labelPath, const std::string& text) {
    auto& label = *Ref<UIText>(dynamic_cast<UIText*>(FollowFields(window, labelPath)));
    label.SetText(text);
    const TextLayout& layout = label.Layout();
    if (layout.overflows || layout.missingGlyphs > 0) {
      found.push_back(fmt::format("{}: {}", LocalizationMgr::GetCurrentLanguageName(), text));
    }
  }
};

// German devices show English, so German is none of them.
template <class Visit>
void InEveryLanguage(Visit visit) {
  for (const LanguageName language : EnumMembers<LanguageName>()) {
    if (language == LanguageName::c_german) continue;
    LocalizationMgr::ChangeLanguage(language);
    visit();
  }
  LocalizationMgr::ChangeLanguage(LanguageName::c_english);
}

const std::string& Text(std::string_view key) { return LocalizationMgr::GetString(key); }

using TextsFitTest = GameTest;

TEST_F(TextsFitTest, EveryRankNameFitsTheRankTab) {
  auto& tab = *Window<Panel_GameMainWindow>().node().GetBelow<Panel_RankWindow>();
  Misfits misfits;
  InEveryLanguage([&] {
    for (const SingleRankUpgrade& rank : ConfigController::Instance()->GetRankConfig()->rankUpgradeList) {
      misfits.Check(tab, "RankText", Text(rank.text));
    }
  });
  EXPECT_THAT(misfits.found, testing::IsEmpty());
}

TEST_F(TextsFitTest, EveryWeaponAndStatFitsACard) {
  StartQuietRun();
  LevelController::Instance()->LevelUp();
  ASSERT_TRUE(RunUntilOpen<Panel_BuffChoose>());
  Panel_BuffChoose& cards = Window<Panel_BuffChoose>();
  const ConfigController& tables = *ConfigController::Instance();

  Misfits misfits;
  InEveryLanguage([&] {
    for (const SingleWeaponRes& weapon : tables.GetWeaponResConfig()->allWeaponResList) {
      for (const SingleWeaponData& look : weapon.weaponLvRes) {
        misfits.Check(cards, "chooseButtonList[0].itemName", Text(look.englishName));
        misfits.Check(cards, "chooseButtonList[0].itemDetail", Text(look.description));
      }
    }
    for (const CardConfig_Buff& stat : tables.GetCardConfig()->buffList) {
      const std::string value = tables.GetPlayerDataConfig()->GetDetial(stat.type);
      misfits.Check(cards, "chooseButtonList[0].itemName", Text(stat.name));
      misfits.Check(cards, "chooseButtonList[0].itemDetail", LocalizationMgr::Format(stat.detial, value));
    }
  });
  EXPECT_THAT(misfits.found, testing::IsEmpty());
}

// The captions of the tab bar as it shows them, from left to right: a small one for each tab but the chosen,
// whose caption is large.
std::vector<UIText*> TabCaptions(const Panel_GameMainWindow& menu) {
  std::vector<UIText*> captions;
  for (const Ref<GameMainWindowMenuItem>& item : menu.menuItems) {
    for (UIText* caption : item->node().GetAllBelow<UIText>()) {
      caption->MarkStale();  // for the language of the moment
      if (IsVisible(caption->node())) captions.push_back(caption);
    }
  }
  return captions;
}

// Closer than this, in canvas units, two captions run into one.
constexpr float kLeastGapBetweenTabs = 12;

TEST_F(TextsFitTest, NoTwoTabCaptionsTouchWhicheverTabIsChosen) {
  auto& menu = Window<Panel_GameMainWindow>();
  const float leastGap = kLeastGapBetweenTabs * ScreenSize().x / GameUtil::GetUICanvasSize().x;
  std::vector<std::string> touching;
  InEveryLanguage([&] {
    for (int chosen = 0; chosen < std::ssize(menu.menuItems); ++chosen) {
      menu.ChangeSelectPanel(chosen, {}, true, false);
      const std::vector<UIText*> captions = TabCaptions(menu);
      ASSERT_EQ(captions.size(), menu.menuItems.size());
      for (size_t i = 1; i < captions.size(); ++i) {
        if (ScreenInkOf(*captions[i])->min.x - ScreenInkOf(*captions[i - 1])->max.x < leastGap) {
          touching.push_back(fmt::format("{}: {} | {}", LocalizationMgr::GetCurrentLanguageName(),
                                         captions[i - 1]->Text(), captions[i]->Text()));
        }
      }
    }
  });
  EXPECT_THAT(touching, testing::IsEmpty());
}

}  // namespace
