/*
 * Runs the countdown of a full-screen advertisement card and reports through two signals. Begin
 * sets the card up, Frame advances it, and EndCountDown raises watched. Close raises closed
 * whether or not the countdown has ended.
 */
#include "services/local/ad_card.h"

#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/routines/exit_game_helper.h"

REGISTER_COMPONENT(AdCard);

namespace {
constexpr float kRayDegreesPerSecond = -8;
}

void AdCard::Describe(Fields& fields) {
  fields("closeButton", closeButton);
  fields("progress", progress);
  fields("secondsText", secondsText);
  fields("doneMark", doneMark);
  fields("rewardNotes", rewardNotes);
  fields("waitNote", waitNote);
  fields("earnedNote", earnedNote);
  fields("rays", rays);
  fields("seconds", seconds);
}

void AdCard::Begin(bool isRewarded) {
  ExitGameHelper::NoteShown(*this);
  ExitGameHelper::ExitGameBefore(true);
  closeButton->onClick.Add(this, &AdCard::Close);
  rewardNotes->SetActive(isRewarded);
  ShowCountDown();
}

void AdCard::Frame() {
  // Real time, so the countdown runs on while game time stands still.
  elapsed += Time::RealDelta();
  rays->SetLocalRotation(elapsed * kRayDegreesPerSecond);
  if (elapsed >= seconds - Time::kTolerance) EndCountDown();
  ShowCountDown();
}

void AdCard::EndCountDown() {
  // Frame calls this on every frame after the end, and the exchange lets watched fire only the
  // first time.
  if (!std::exchange(isWatched, true)) watched();
}

void AdCard::ShowCountDown() {
  progress->fill = isWatched ? 1 : elapsed / seconds;
  // Rounded up: with 5 seconds and 4.2 elapsed the card shows 1, not 0.
  secondsText->SetNumber(static_cast<int>(std::ceil(seconds - elapsed)));
  secondsText->node().SetActive(!isWatched);
  waitNote->SetActive(!isWatched);
  doneMark->SetActive(isWatched);
  earnedNote->SetActive(isWatched);
}

void AdCard::Close() {
  if (!IsInPlay()) return;
  node().SetActive(false);
  ExitGameHelper::CancleExitGame(this);
  // The signal is a member of the card, so it is raised before the node is destroyed.
  closed();
  node().Destroy();
}
