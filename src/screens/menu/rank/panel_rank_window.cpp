/*
 * Keeps the player's rank, turns earned or bought experience into climbs and shows the outcome.
 * PanelInit has to run first: it fetches the configs and sets the instance through which the
 * offline window pays. Both purchases pass through Grant to AddExperience, which calls itself
 * until what remains no longer covers a rank. The display and the yields read the current rank's
 * row, which TakeRankRow caches.
 */
#include "screens/menu/rank/panel_rank_window.h"

#include <fmt/format.h>

#include "data/config/config_controller.h"
#include "data/config/player_config.h"
#include "data/config/rank_config.h"
#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/widgets/widgets.h"
#include "framework/core/debuger.h"
#include "screens/menu/gold_check.h"
#include "screens/menu/rank/panel_offline_experience.h"
#include "screens/menu/rank/rank_loaders.h"
#include "screens/run/ad_offers.h"
#include "services/analytics/event_mgr.h"
#include "ui/ui_manager.h"

REGISTER_COMPONENT(Panel_RankWindow);

namespace {

GameData& Profile() { return GameSaveController::Instance()->GData(); }

// Seven digits are all that a float is sure of: 0.1 + 0.01 reads 0.11.
std::string StatText(float value) { return fmt::format("{:.7g}", value); }

std::string YieldText(const RankUpgrade_Experience& purchase, const SingleRankUpgrade& rank) {
  return LocalizationMgr::Format("menu.experience", std::to_string(purchase.Yield(rank.experience)));
}

}  // namespace

// PanelInit fills this slot, so callers have to come after it.
Ref<Panel_RankWindow> Panel_RankWindow::Instance() { return WorldLocal<Ref<Panel_RankWindow>>(); }

void Panel_RankWindow::Describe(Fields& fields) {
  fields("rankEff", rankEff);
  fields("AttackValue", AttackValue);
  fields("lifeValue", lifeValue);
  fields("RevertValue", RevertValue);
  fields("RankText", RankText);
  fields("RankImgl", RankImgl);
  fields("rankExperienceLoader", rankExperienceLoader);
  fields("GoldUpgradeButton", GoldUpgradeButton);
  fields("goldText_NeedGold", goldText_NeedGold);
  fields("GoldText_exValue", GoldText_exValue);
  fields("VideoUpgradeButton", VideoUpgradeButton);
  fields("adText_exValue", adText_exValue);
}

void Panel_RankWindow::PanelInit() {
  rankConfig = ConfigController::Instance()->GetRankConfig();
  playerDataConfig = ConfigController::Instance()->GetPlayerDataConfig();
  WorldLocal<Ref<Panel_RankWindow>>() = this;
  // A copy of the profile's rank. GoldUpgrade raises both together; changing one alone would let
  // them drift apart.
  RankLevel = Profile().RankLevel;
  GoldUpgradeButton->onClick.Add(this, &Panel_RankWindow::GoldUpgrade_GoldBuyEx);
  VideoUpgradeButton->onClick.Add(this, &Panel_RankWindow::GoldUpgrade_ADEx);
  Refresh();
}

void Panel_RankWindow::OnBeforeShow() {
  Refresh();
  UIManager::Instance()->ShowWindow<Panel_OfflineExperience>();
  EventMgr::SendBtnClickEvent(BtnClickType::Page_Rank);
}

bool Panel_RankWindow::CheckRedPointState() { return Profile().gold >= rankConfig->goldUpfgrade.needGold; }

// Relies on the config listing its ranks in rising order and holding at least one, since back() on
// an empty list is undefined.
int Panel_RankWindow::HighestRank() const { return rankConfig->rankUpgradeList.back().levelNum; }

// Showing the rank

bool Panel_RankWindow::TakeRankRow() {
  // Stays null for a rank without a row, and CanRise then refuses both purchases.
  singleRankUpgradeTemp = rankConfig->GetRankData(RankLevel);
  if (!singleRankUpgradeTemp) Debuger::LogWarning("军衔达到最大值");
  return singleRankUpgradeTemp != nullptr;
}

void Panel_RankWindow::Refresh() {
  if (!TakeRankRow()) return;
  if (RankLevel < HighestRank()) {
    rankExperienceLoader->SetData(Profile().CurrentRankExperience, singleRankUpgradeTemp->experience);
  } else {
    // A requirement of 0 is how the loader is told to show the full bar of the highest rank.
    rankExperienceLoader->SetData(0, 0);
  }
  ShowRank();
}

// Dereferences the cached row, so callers check TakeRankRow first. The stats shown are sums: a
// base attack of 10 and a rank's 5 read 15.
void Panel_RankWindow::ShowRank() {
  const SingleRankUpgrade& rank = *singleRankUpgradeTemp;
  AttackValue->SetData("Attack", StatText(playerDataConfig->attack + static_cast<float>(rank.attackValue)));
  lifeValue->SetData("HP", StatText(playerDataConfig->maxlife + static_cast<float>(rank.lifeValue)));
  RevertValue->SetData("Revert", StatText(rank.revertValue + playerDataConfig->revert) + "%");

  RankText->SetText(LocalizationMgr::GetString(rank.text));
  // A rank without a sprite keeps the picture already there.
  if (rank.sprite) RankImgl->sprite = rank.sprite;
  RankImgl->SetNativeSize();

  goldText_NeedGold->SetNumber(rankConfig->goldUpfgrade.needGold);
  GoldText_exValue->SetText(YieldText(rankConfig->goldUpfgrade, rank));
  adText_exValue->SetText(YieldText(rankConfig->adUpfgrade, rank));
}

// Earning experience

void Panel_RankWindow::AddExperience(int ex, int time) {
  // At the highest rank new experience is dropped: the profile's amount stays as it is and Refresh
  // shows the full bar.
  if (RankLevel >= HighestRank()) {
    RankLevel = HighestRank();
    return Refresh();
  }
  if (!TakeRankRow()) return;

  int& experience = Profile().CurrentRankExperience;
  const int needed = singleRankUpgradeTemp->experience;
  // Added in 64 bits and capped, so a huge sum stops at the largest int instead of overflowing.
  experience = static_cast<int>(std::min<int64_t>(int64_t{experience} + ex, std::numeric_limits<int>::max()));
  // Say this rank needs 100, the next 150 and the one after more than 30, with 80 held and 200
  // added. 280 - 100 leaves 180, 180 - 150 leaves 30, and the bar settles at 30 with `time` at 2.
  // The repeated call adds 0 because the remainder is already in the profile.
  if (experience >= needed) {
    experience -= needed;
    GoldUpgrade();
    return AddExperience(0, time + 1);
  }
  rankExperienceLoader->SetData(experience, needed, time);
  ShowRank();
}

// The cached row still belongs to the old rank afterwards; AddExperience fetches the new one in
// its next round.
void Panel_RankWindow::GoldUpgrade() {
  Profile().RankLevel = ++RankLevel;
  rankEff->Play();
}

void Panel_RankWindow::TestUpGradeEff() { rankEff->Play(); }

// The yield follows the requirement of the rank held before the climb, even if the purchase pays
// for several ranks. It needs the cached row, which CanRise has checked.
void Panel_RankWindow::Grant(const RankUpgrade_Experience& purchase) {
  AddExperience(purchase.Yield(singleRankUpgradeTemp->experience), 0);
}

void Panel_RankWindow::GoldUpgrade_GoldBuyEx() {
  const int price = rankConfig->goldUpfgrade.needGold;
  if (!CanRise() || !CheckGoldCovers(price)) return;
  Grant(rankConfig->goldUpfgrade);
  GameSaveController::Instance()->AddGold(-price);
  EventMgr::SendBtnClickEvent(BtnClickType::Page_Rank_GoldUpgrade);
}

void Panel_RankWindow::GoldUpgrade_ADEx() {
  // No video is offered at the highest rank, where AddExperience would drop the reward.
  if (CanRise()) OfferVideo(AdVideoSceneName::RankUpgrade, *this, [this] { Grant(rankConfig->adUpfgrade); });
}
