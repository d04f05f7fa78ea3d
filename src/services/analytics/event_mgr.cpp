/*
 * Turns each game event into a name and a list of parameters and hands it to SDK_ThirdPart. Most
 * senders build the list with Fill, which reuses the single eventDict of the instance, so a list
 * is good only until the next Fill. Common events go out through SendCommonEvent, app events
 * through SendStandardEvent. The only other state is the level clock, which SendLevelStart sets
 * and SendLevelFinish reads.
 */
#include "services/analytics/event_mgr.h"

#include "engine/time/time.h"
#include "services/analytics/event_services.h"
#include "services/analytics/sdk_third_part.h"

namespace {

// Sends the number as text, so Revive becomes "6"; button clicks send theirs as an integer.
template <class Placement>
EventParameters::Entry TypeOf(Placement placement) {
  return {"type", std::to_string(static_cast<int>(placement))};
}

// Copies both texts, so the entry does not depend on the caller's views staying alive.
EventParameters::Entry Text(std::string_view key, std::string_view text) {
  return {std::string(key), std::string(text)};
}

}  // namespace

EventParameters& EventMgr::Fill(std::initializer_list<EventParameters::Entry> parameters) {
  // Replaces the whole list, so nothing from the previous event is left in it.
  return Instance()->eventDict = parameters;
}

void EventMgr::SendCommonEvent(std::string_view name, EventParameters& parameters) {
  SDK_ThirdPart::SendEvent(name, &parameters);
}

void EventMgr::SendDAUEvent() { SendCommonEvent("s_dau_event", Fill()); }

void EventMgr::SendLevelStart(std::string_view level, WaveType map) {
  Instance()->recordLevelStartTime = static_cast<float>(Time::Now());
  SendCommonEvent("s_level_start", Fill({Text("level", level), Text("biglevel", EnumName(map))}));
}

void EventMgr::SendLevelFinish(std::string_view level, bool success, WaveType map) {
  float& seconds = Instance()->recordLevelStartTime;
  // The field changes here from a start time to a duration, so every finish needs a start of its
  // own before it. A start at 100 and a finish at 160.7 leave 60.7, sent as 60. The lower bound
  // keeps a clock that has gone back from giving a negative time.
  seconds = std::max(static_cast<float>(Time::Now()) - seconds, 0.0f);
  SendCommonEvent("s_level_finish", Fill({Text("level", level),
                                          Text("biglevel", EnumName(map)),
                                          {"success", success},
                                          {"time", static_cast<int>(seconds)}}));
}

void EventMgr::SendBtnClickEvent(BtnClickType kind) {
  SendCommonEvent("s_btnClick", Fill({{"clickType", static_cast<int>(kind)}}));
}

void EventMgr::SendAdLoadFailReason(std::string_view adType, std::string_view reason) {
  SendCommonEvent("s_adloadfail", Fill({Text("adType", adType), Text("reason", reason)}));
}

void EventMgr::SendCanWatchVideo(bool can) { SendCommonEvent("s_canwatchvideo", Fill({{"can", can}})); }

void EventMgr::SendWatchVideo() { SendCommonEvent("s_watchvideo", Fill()); }

void EventMgr::SendCanWatchInsert(bool can) { SendCommonEvent("s_canwatchinsert", Fill({{"can", can}})); }

void EventMgr::SendWatchInsert() { SendCommonEvent("s_watchinsert", Fill()); }

void EventMgr::SendUserClickVideoAd(AdVideoSceneName placement) {
  SendCommonEvent("s_user_clickvideo", Fill({TypeOf(placement)}));
}

void EventMgr::SendUserClickVideoFail(AdVideoSceneName placement) {
  SendCommonEvent("s_user_clickvideo_fail", Fill({TypeOf(placement)}));
}

void EventMgr::SendUserTriggerInsertAd(AdInsertSceneName placement) {
  SendCommonEvent("s_user_trigger_insert", Fill({TypeOf(placement)}));
}

void EventMgr::SendUserTriggerInsertFail(AdInsertSceneName placement) {
  SendCommonEvent("s_user_trigger_insert_fail", Fill({TypeOf(placement)}));
}

// Takes no arguments, which lets AdtVideo post it to the main thread's queue as it is.
void EventMgr::SendVideoImp() { SendCommonEvent("s_user_video_imp", Fill()); }

void EventMgr::SendInterstialImp() { SendCommonEvent("s_user_cp_imp", Fill()); }

// Builds its own list and leaves eventDict alone, as does the impression below.
void EventMgr::SendStandard_AdClick(std::string_view adType) {
  SDK_ThirdPart::SendStandardEvent("AdClick", {Text("ad_type", adType)});
}

// The event goes out as an impression, whatever the method's name suggests.
void EventMgr::SendStandard_AdCompression(std::string_view adType) {
  SDK_ThirdPart::SendStandardEvent("AdImpression", {Text("ad_type", adType)});
}

void EventMgr::SendStandard_ActivedApp() {
  SDK_ThirdPart::SendStandardEvent(SocialService::kActivated, Fill());
}

void EventMgr::SendStandard_Rated(int count) {
  SDK_ThirdPart::SendStandardEvent(SocialService::kRated, Fill({{"star", count}}));
}

void EventMgr::SendStandard_UnlockedAchievement() {
  SDK_ThirdPart::SendStandardEvent(SocialService::kAchievement, Fill());
}

void EventMgr::SendStandard_CompletedTutorial() {
  SDK_ThirdPart::SendStandardEvent(SocialService::kTutorial,
                                   Fill({{std::string(SocialService::kSuccess), 1}}));
}
