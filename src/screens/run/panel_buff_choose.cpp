/*
 * Runs one choice of cards from opening to closing. The showing is counted and the buttons set
 * before the window opens, the game is held once it is open, and closing releases it and empties
 * the card slots. Both refresh buttons end in DealAgain. The number of free refreshes lives in the
 * run's BattleAdRuntime, not in the window, so it carries over from one showing to the next.
 */
#include "screens/run/panel_buff_choose.h"

#include "battle/run/battle_controller.h"
#include "battle/run/card_controller.h"
#include "battle/run/level_controller.h"
#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/events/event_dispatcher.h"
#include "framework/routines/exit_game_helper.h"
#include "screens/run/ad_offers.h"
#include "screens/run/panel_fail.h"
#include "services/ads/battle_ad_runtime.h"
#include "services/analytics/event_mgr.h"
#include "ui/ui_manager.h"

REGISTER_WINDOW(Panel_BuffChoose, "UI/Prefabs/Panel_BuffChoose/Panel_BuffChoose");

namespace {

// These come on top of the deal that the video itself brings, so one video is worth five deals.
constexpr int kFreeRefreshesPerVideo = 4;

BattleAdRuntime& Offers() { return *BattleController::Instance()->BattleAdRuntime; }

}  // namespace

void Panel_BuffChoose::Describe(Fields& fields) {
  AnimatedRunPopup::Describe(fields);
  fields("chooseButtonList", chooseButtonList);
  fields("weaponChooseTitle", weaponChooseTitle);
  fields("SkillTitle", SkillTitle);
  fields("refreshBtnAd", refreshBtnAd);
  fields("refreshBtnFree", refreshBtnFree);
  fields("getAllBtn", getAllBtn);
  fields("refreshFreeCountText", refreshFreeCountText);
}

void Panel_BuffChoose::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Normal2;
  property.bgMaskMode = UIWindowBgMaskMode::None;
}

void Panel_BuffChoose::OnInit() {
  refreshBtnAd->onClick.Add(this, &Panel_BuffChoose::OnClickRefreshBtnAd);
  refreshBtnFree->onClick.Add(this, &Panel_BuffChoose::OnClickRefreshBtnFree);
  getAllBtn->onClick.Add(this, &Panel_BuffChoose::OnClickGetAllBtn);
  HideCards();
  for (const Ref<ChooseLoader>& card : chooseButtonList) card->Init();
  // The listener also hears waves that end while the window is hidden, which is why OnBeforeShow
  // clears the flag.
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::WaveEnd, this, [this] { waveHasEnded = true; });
}

void Panel_BuffChoose::OnBeforeShow(const WindowData&) {
  waveHasEnded = false;
  ExitGameHelper::NoteShown(*this);
  EventMgr::SendBtnClickEvent(BtnClickType::Battle_ChooseOne);
  // Counted before RefreshBtnState asks whether the get-all button is due.
  Offers().CalShowBuffChooseCount();
  RefreshBtnState(true);
}

// The window cannot be hidden while it opens, and the game still runs then: the run may be over by now.
void Panel_BuffChoose::OnAfterShow(const WindowData&) {
  ExitGameHelper::ExitGameBefore(true);
  // The hold taken just above is released by OnAfterHide, also when the window leaves at once.
  if (waveHasEnded || UIManager::Instance()->IsWindowShown<Panel_Fail>()) Hide();
}

void Panel_BuffChoose::OnAfterHide(const WindowData&) {
  ExitGameHelper::CancleExitGame(this);
  HideCards();
  // Gains nothing by itself; it gives the level controller its turn once the window is gone.
  LevelController::Instance()->AddExperience(0);
}

void Panel_BuffChoose::SetData(ChooseType type) {
  weaponChooseTitle->node().SetActive(type == ChooseType::weaponChoose);
  SkillTitle->node().SetActive(type != ChooseType::weaponChoose);
}

void Panel_BuffChoose::HideCards() {
  for (const Ref<ChooseLoader>& card : chooseButtonList) card->node().SetActive(false);
}

void Panel_BuffChoose::RefreshBtnState(bool refreshGetAllBtn) {
  const int freeRefreshes = Offers().CanFreeRefreshBuffChooseCount;
  // One of the two refresh buttons shows at a time: the free one while the count is above 0, else
  // the video one.
  refreshBtnFree->node().SetActive(freeRefreshes > 0);
  refreshBtnAd->node().SetActive(freeRefreshes <= 0);
  // True only for a new showing. A new deal passes false, so the get-all button stays as it was
  // and the count behind it is left alone.
  if (refreshGetAllBtn) {
    const bool isOffered = Offers().CheckCanShowGetAllBtnInBuffChoose();
    getAllBtn->node().SetActive(isOffered);
    // Being offered is enough to start the count again, whether or not the player takes it.
    if (isOffered) Offers().ResetRecordShowBuffChooseCount();
  }
  refreshFreeCountText->SetText(LocalizationMgr::GetString("Refresh") + "(" + std::to_string(freeRefreshes) +
                                ")");
}

// The last free refresh turns 1 into 0, and the video button takes over.
void Panel_BuffChoose::OnClickRefreshBtnFree() { DealAgain(Offers().CanFreeRefreshBuffChooseCount - 1); }

void Panel_BuffChoose::OnClickRefreshBtnAd() {
  OfferVideo(AdVideoSceneName::RefreshSkill, *this, [this] { DealAgain(kFreeRefreshesPerVideo); });
}

void Panel_BuffChoose::DealAgain(int freeRefreshesLeft) {
  // Must be stored before RefreshBtnState, which reads it back for the buttons and the caption.
  Offers().CanFreeRefreshBuffChooseCount = freeRefreshesLeft;
  CardController::Instance()->ChooseCard();
  RefreshBtnState(false);
}

void Panel_BuffChoose::OnClickGetAllBtn() {
  OfferVideo(AdVideoSceneName::GetAllSkills, *this, [this] {
    CardController::Instance()->GetAll();
    // With all the cards taken there is nothing left to choose, whereas a refresh keeps the window
    // open.
    Hide();
  });
}
