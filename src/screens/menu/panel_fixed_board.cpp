/*
 * Shows the counters, flies icons into them and turns elapsed calendar time into energy. A show, a
 * balance change and a return to the foreground lead to UpdateRecovery, which compares the saved
 * stamp with the clock and then stops, pays for the steps missed or starts a countdown. The
 * countdown pays one point through the save controller, whose notice leads back to UpdateRecovery
 * for the next step. `isRuningRecoverTimeTick` marks a live countdown and keeps further updates
 * from restarting it.
 */
#include "screens/menu/panel_fixed_board.h"

#include <algorithm>

#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/helpers/game_util.h"
#include "screens/menu/panel_game_main_window.h"
#include "screens/menu/time_stamps.h"
#include "ui/ui_manager.h"

REGISTER_WINDOW(Panel_FixedBoard, "UI/Prefabs/Panel_FixedBoard/Panel_FixedBoard");

namespace {

constexpr int oneStepSecond = 600;  // for each point of energy
// From 0 to full takes 30 steps of 600 seconds, which is five hours.
constexpr int kFullPower = 30;      // recovery stops here; rewards may go beyond
constexpr Wait oneSecondReal = RealSeconds(1);

constexpr int kCoinIcons = 10;
constexpr int kPowerIcons = 5;
constexpr int kLeastBurstRadius = 100;
constexpr int kMostBurstRadius = 300;
constexpr float kBurstScale = 1.2f;
constexpr float kMoveSeconds = 0.6f;
constexpr float kShrinkSeconds = 0.2f;
constexpr Wait kBetweenIcons = Seconds(0.05f);
constexpr Wait kBeforeFlight = Seconds(0.2f);

// An icon at rest stays active but is scaled to nothing at its parent's origin, which is where the
// next burst starts.
void PutAway(Node& icon) {
  icon.SetLocalPosition(Vec2(0));
  icon.SetLocalScale(0);
}

std::vector<Ref<Node>> CopyIcons(Node& original, int count) {
  std::vector<Ref<Node>> icons;
  for (int i = 0; i < count; ++i) {
    icons.push_back(&original.Clone(original.Parent()));
    PutAway(*icons.back());
  }
  original.SetActive(false);
  return icons;
}

void Burst(Node& icon) {
  const Vec2 direction = CosmeticRandom().InCircle();
  const auto radius = static_cast<float>(CosmeticRandom().Int(kLeastBurstRadius, kMostBurstRadius));
  DiscardTweensOf(icon);
  Tween::Sequence(icon)
      .Then(TweenScale(icon, Vec2(kBurstScale), kMoveSeconds).WithEase(Ease::OutSine))
      .With(TweenLocalPosition(icon, direction * radius, kMoveSeconds).WithEase(Ease::OutSine));
}

// The target is a world position, since the counter need not share the icon's parent; Burst works
// in local ones.
void FlyTo(Node& icon, Vec2 target) {
  DiscardTweensOf(icon);
  Tween::Sequence(icon)
      .Then(TweenPosition(icon, target, kMoveSeconds).WithEase(Ease::InCubic))
      .With(TweenScale(icon, Vec2(1), kShrinkSeconds).WithEase(Ease::InCubic))
      .OnComplete([&icon] { PutAway(icon); });
}

}  // namespace

void Panel_FixedBoard::Describe(Fields& fields) {
  KX_AWindow::Describe(fields);
  fields("coinPointRoot", coinPointRoot);
  fields("powerPointRoot", powerPointRoot);
  fields("coinPoint", coinPoint);
  fields("powerPoint", powerPoint);
  fields("coinRes", coinRes);
  fields("powerRes", powerRes);
  fields("coinText", coinText);
  fields("powerText", powerText);
  fields("recoverTimeText", recoverTimeText);
  fields("addCoinBtn", addCoinBtn);
  fields("addPowerBtn", addPowerBtn);
}

void Panel_FixedBoard::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Board;
  property.bgMaskMode = UIWindowBgMaskMode::None;
}

void Panel_FixedBoard::OnInit() {
  coinResObjs = CopyIcons(*coinRes, kCoinIcons);
  powerResObjs = CopyIcons(*powerRes, kPowerIcons);
  GameResponse::Get().OnFixedBoardFly.Add(this, &Panel_FixedBoard::OnFixedBoardFly);
  GameResponse::Get().OnUpdateFixedBoardInfo.Add(this, &Panel_FixedBoard::OnUpdateFixedBoardInfo);
  addCoinBtn->onClick.Add(this, &Panel_FixedBoard::OnClickAddCoinBtn);
  addPowerBtn->onClick.Add(this, &Panel_FixedBoard::OnClickAddPowerBtn);
}

void Panel_FixedBoard::OnInitEnd() {
  if (!GameUtil::IsiPhoneX_New()) return;
  for (const Ref<UIRect>& group : {coinPointRoot, powerPointRoot}) {
    group->SetAnchoredPosition(group->AnchoredPosition() - Vec2(0, kNotchInset));
  }
}

void Panel_FixedBoard::OnAfterShow(const WindowData&) { OnUpdateFixedBoardInfo(FixedBoardInfoType::All); }

void Panel_FixedBoard::OnAfterHide(const WindowData&) {
  // With the flag down, the next show works the countdown out again from the stamp.
  isRuningRecoverTimeTick = false;
  // A fly that was cut short would leave its icons hanging over the next menu.
  for (const Icons* icons : {&coinResObjs, &powerResObjs}) {
    for (const Ref<Node>& icon : *icons) {
      DiscardTweensOf(*icon);
      PutAway(*icon);
    }
  }
}

// The countdown stood still in the background, but the calendar did not.
void Panel_FixedBoard::AppPaused(bool paused) {
  if (paused || !isRuningRecoverTimeTick) return;
  StopRoutine(StartRecoverPowerTimeTick_Routine);
  isRuningRecoverTimeTick = false;
  UpdateRecovery();
}

void Panel_FixedBoard::OpenShop() {
  if (auto* menu = UIManager::Instance()->GetWindow<Panel_GameMainWindow>()) {
    menu->ChangeSelectPanel(GameMainPanelType::Shop, {}, false, true);
  }
}

void Panel_FixedBoard::AddPower() { GameSaveController::Instance()->AddPower(1); }

void Panel_FixedBoard::SubPower() { GameSaveController::Instance()->AddPower(-1); }

// Counters and recovery

void Panel_FixedBoard::OnUpdateFixedBoardInfo(FixedBoardInfoType type) {
  // A hidden board skips the update; OnAfterShow catches up with all of it.
  if (!node().IsActive()) return;
  const GameSaveController& save = *GameSaveController::Instance();
  if (type != FixedBoardInfoType::Power) coinText->SetNumber(save.Gold());
  if (type != FixedBoardInfoType::Coin) powerText->SetNumber(save.Power());
  UpdateRecovery();
}

void Panel_FixedBoard::UpdateRecovery() {
  GameSaveController& save = *GameSaveController::Instance();
  if (save.Power() >= kFullPower) {
    StopRoutine(StartRecoverPowerTimeTick_Routine);
    return ResetRecoverPowerTimeTick();
  }
  if (isRuningRecoverTimeTick) return;

  recoverTimeText->node().SetActive(true);
  TimeStampText& stepStart = save.GData().beginPowerRecoverTime;
  const int64_t now = GameUtil::GetCurrentTimestamp();
  // Without a stamp, elapsed is 0 and a full step begins; a clock set back gives a negative value
  // and is treated the same.
  const int64_t elapsed = now - ReadStamp(stepStart).value_or(now);
  if (elapsed <= 0) {
    WriteStamp(stepStart, now);
    StartCountdown(oneStepSecond);
  } else if (elapsed <= oneStepSecond) {
    // 200 seconds into a step leave 400; at exactly 600 the countdown is for 0 seconds and pays at
    // once.
    StartCountdown(oneStepSecond - static_cast<int>(elapsed));
  } else {
    // After 1500 seconds two points are due and 300 seconds carry over, so the stamp becomes now -
    // 300. It is written before the balance, because the call back reads it to count down the
    // remaining 300. A balance of 29 would stop at 30 instead and end the recovery.
    WriteStamp(stepStart, now - elapsed % oneStepSecond);
    // The setter calls back here, which starts the countdown.
    save.SetPower(std::min<int64_t>(kFullPower, save.Power() + elapsed / oneStepSecond));
  }
}

void Panel_FixedBoard::StartCountdown(int second) {
  // Two live countdowns would each pay a point for the same step.
  StopRoutine(StartRecoverPowerTimeTick_Routine);
  const RoutineId countdown = StartRoutine(StartRecoverPowerTimeTick(second));
  // One of 0 seconds is over already, and may have started the next, whose handle must stay.
  if (countdown.IsRunning()) StartRecoverPowerTimeTick_Routine = countdown;
}

Routine Panel_FixedBoard::StartRecoverPowerTimeTick(int second) {
  isRuningRecoverTimeTick = true;
  recoverTimeText->SetText(GameUtil::sec_to_hms(second));
  while (second > 0) {
    co_yield oneSecondReal;
    recoverTimeText->SetText(GameUtil::sec_to_hms(--second));
  }
  // This comes before the payment: AddPower leads back to UpdateRecovery, which must find the flag
  // down to start the next step.
  ResetRecoverPowerTimeTick();
  AddPower();
}

void Panel_FixedBoard::ResetRecoverPowerTimeTick() {
  isRuningRecoverTimeTick = false;
  // Time spent at full energy must not count, so the next shortfall starts a fresh step.
  ClearStamp(GameSaveController::Instance()->GData().beginPowerRecoverTime);
  recoverTimeText->node().SetActive(false);
}

// The fly

void Panel_FixedBoard::OnFixedBoardFly(FixedBoardInfoType type, UIAction onComplete) {
  if (type != FixedBoardInfoType::Power) {
    // For All, the exchange gives the callback to the coins and leaves the energy icons an empty
    // one, so it runs once.
    StartRoutine(StartFly(coinResObjs, coinPoint, std::exchange(onComplete, {})));
  }
  if (type != FixedBoardInfoType::Coin) StartRoutine(StartFly(powerResObjs, powerPoint, onComplete));
}

Routine Panel_FixedBoard::StartFly(std::span<const Ref<Node>> icons, Ref<Node> target, UIAction onComplte) {
  for (const Ref<Node>& icon : icons) {
    Burst(*icon);
    co_yield kBetweenIcons;
  }
  // Each of the ten coins leaves about 0.7 seconds after its burst began, when the burst's 0.6 are
  // over. The five energy icons leave after about 0.45, and FlyTo cuts their burst short.
  co_yield kBeforeFlight;
  for (const Ref<Node>& icon : icons) {
    FlyTo(*icon, target->Position());
    co_yield kBetweenIcons;
  }
  // Runs just after the last icon sets off, without waiting for it to land: about 1.2 seconds in
  // for ten coins.
  if (onComplte) onComplte();
}
