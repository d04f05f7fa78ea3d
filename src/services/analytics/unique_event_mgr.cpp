/*
 * Sends an event when the component starts and another when the profile reaches 60 seconds of
 * play. The seconds are kept in the profile, so a count that stands at 45 needs only 15 more
 * waits.
 */
#include "services/analytics/unique_event_mgr.h"

#include "data/profile/game_save_controller.h"
#include "services/analytics/event_mgr.h"

REGISTER_COMPONENT(UniqueEventMgr);

namespace {

constexpr int kMinute = 60;

GameData& Profile() { return GameSaveController::Instance()->GData(); }

}  // namespace

void UniqueEventMgr::OnInit() {
  Send(first_open_game);
  if (Profile().playTime < kMinute) StartRoutine(CountPlayTime());
}

void UniqueEventMgr::Send_1MinEvent() {
  if (Profile().IsContainOneTimeEvent(first_1Min)) return;
  // Noted in the profile before sending, so a further call returns at the check above.
  Profile().AddOneTimeEvent(first_1Min);
  Send(first_1Min);
}

void UniqueEventMgr::Send(std::string_view name) {
  _TempDic.Clear();
  EventMgr::SendCommonEvent(name, _TempDic);
}

Routine UniqueEventMgr::CountPlayTime() {
  while (Profile().playTime < kMinute) {
    co_yield Seconds(1);
    // A negative count is treated as zero, so -1 becomes 1 after the first second.
    Profile().playTime = std::max(Profile().playTime, 0) + 1;
  }
  Send_1MinEvent();
}
