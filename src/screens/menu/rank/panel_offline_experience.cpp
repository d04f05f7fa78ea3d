/*
 * Turns the time since the stored moment into an offer of rank experience and pays it into
 * Panel_RankWindow. Showing the window works out the minutes, and Offer turns them into `ex`,
 * which both buttons draw on. They end in Collect, which restarts the clock; closing for lack of
 * an offer leaves the stored time alone.
 */
#include "screens/menu/rank/panel_offline_experience.h"

#include <algorithm>

#include "data/config/config_controller.h"
#include "data/config/rank_config.h"
#include "data/profile/game_save_controller.h"
#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/core/debuger.h"
#include "framework/helpers/game_util.h"
#include "screens/menu/rank/panel_rank_window.h"
#include "screens/run/ad_offers.h"
#include "services/analytics/event_mgr.h"

REGISTER_WINDOW(Panel_OfflineExperience,
                "UI/Prefabs/Pop_UpWindow/Panel_OfflineExperience/Panel_OfflineExperience");

namespace {

constexpr int kMostMinutes = 60;
constexpr int kVideoFactor = 5;

}  // namespace

void Panel_OfflineExperience::Describe(Fields& fields) {
  KX_AWindow::Describe(fields);
  fields("EXPValueText", EXPValueText);
  fields("OfflineExperienceBarFill", OfflineExperienceBarFill);
  fields("OfflineExperienceBarText", OfflineExperienceBarText);
  fields("TakeExperienceButton", TakeExperienceButton);
  fields("TakeExperienceButton_AD", TakeExperienceButton_AD);
}

void Panel_OfflineExperience::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Top;
  property.bgMaskMode = UIWindowBgMaskMode::Normal;
}

void Panel_OfflineExperience::OnInit() {
  rankConfig = ConfigController::Instance()->GetRankConfig();
  TakeExperienceButton->onClick.Add(this, &Panel_OfflineExperience::GainOfflineExperience);
  TakeExperienceButton_AD->onClick.Add(this, &Panel_OfflineExperience::GainOfflineExperience_AD);
}

void Panel_OfflineExperience::OnBeforeShow(const WindowData&) {
  GameData& profile = GameSaveController::Instance()->GData();
  if (const auto lastTime = DateTime::Parse(profile.lastLoginTime.value_or(""))) {
    // A clock that was set back gives a negative span.
    const int64_t minutes = (GameUtil::GetCurrentTimestamp() - lastTime->UnixSeconds()) / 60;
    // An absence of 90 minutes counts as 60 and one of -5 as 0. Clamping in 64 bits before the
    // cast keeps a very long span from being mangled by int.
    Offer(static_cast<int>(std::clamp<int64_t>(minutes, 0, kMostMinutes)));
  } else {
    EXPValueText->SetText("0");
    Debuger::Log("获得上次登录时间错误");
    // Gives the next visit a readable time to count from.
    profile.lastLoginTime = DateTime::Now().ToString();
  }
  EventMgr::SendBtnClickEvent(BtnClickType::Page_RankOffline);
}

// A full hour is worth offlineexperiencePercent of what the current rank requires, and less time
// its part of that. At 50 percent and a requirement of 100, a minute gives about 0.83, so 45
// minutes give 37.5, which the cast cuts to 37.
void Panel_OfflineExperience::Offer(int minutes) {
  GameData& profile = GameSaveController::Instance()->GData();
  profile.offlineExperienceMinute = minutes;
  const SingleRankUpgrade* rank = rankConfig->GetRankData(profile.RankLevel);
  const float share = static_cast<float>(rankConfig->offlineexperiencePercent) * 0.01f;
  // Without a row for the rank the rate is 0, so `ex` becomes 0 and the next update closes the
  // window.
  const float eachMinute = rank ? share * static_cast<float>(rank->experience) / kMostMinutes : 0;
  ex = static_cast<int>(eachMinute * static_cast<float>(minutes));

  OfflineExperienceBarText->SetText(LocalizationMgr::Format("offline.minutes", std::to_string(minutes)));
  OfflineExperienceBarFill->fill = static_cast<float>(minutes) / kMostMinutes;
  EXPValueText->SetNumber(ex);
}

void Panel_OfflineExperience::OnUpdate() {
  if (ex == 0) Hide();
}

void Panel_OfflineExperience::GainOfflineExperience_AD() {
  // The callback reads `ex` when it runs, not when the button is pressed. An offer of 37 pays 5 *
  // 37 = 185.
  OfferVideo(AdVideoSceneName::RankOfflineExp, *this, [this] { Collect(kVideoFactor * ex); });
}

void Panel_OfflineExperience::Collect(int experience) {
  Panel_RankWindow::Instance()->AddExperience(experience, 0);
  Debuger::Log("{0}", experience);
  GameData& profile = GameSaveController::Instance()->GData();
  profile.offlineExperienceMinute = 0;
  profile.lastLoginTime = DateTime::Now().ToString();
  Hide();
}
