/*
 * Hands game events to an analytics and a social service, with the values converted for each. Init
 * starts both services, and their callbacks set the two flags that decide where an event may go.
 * Until analytics is ready, SendEvent puts events in a cache, and CallInitializedMethods replays
 * them through SendEvent once the status check succeeds. The flags, the cache and the saved time
 * scale all live in the object that Get returns.
 */
#include "services/analytics/sdk_third_part.h"

#include "data/profile/game_save_controller.h"
#include "engine/core/main_thread.h"
#include "engine/engine.h"
#include "services/analytics/event_mgr.h"
#include "services/analytics/event_services.h"
#include "services/providers.h"

namespace {

EventValue ForSocial(const EventValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return std::string(*flag ? "true" : "false");
  return value;
}

// Widens int32 to int64 and float to double, and leaves booleans to ForSocial, which makes them
// text. An unsupported value becomes the text "error", so the rest of the event still goes out.
EventValue ForAnalytics(const std::string& key, const EventValue& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return int64_t{*number};
  if (const auto* number = std::get_if<float>(&value)) return double{*number};
  if (const auto* other = std::get_if<OtherEventValue>(&value)) {
    Log::Error("{0}不支持的参数类型{1}", key, other->text);
    return std::string("error");
  }
  return ForSocial(value);
}

}  // namespace

void SDK_ThirdPart::Init() {
  SocialService& social = *TheProviders().social;
  if (social.IsStarted()) {
    social.BeginSession();
    Get().isSocialInited = true;
  } else {
    social.Start(OnSocialStarted, OnHideEngine);
  }
  TheProviders().analytics->Start(OnAnalyticsChecked);
}

void SDK_ThirdPart::OnSocialStarted() {
  SocialService& social = *TheProviders().social;
  if (!social.IsStarted()) return Log::Warning("The social service did not start");
  social.BeginSession();
  Get().isSocialInited = true;
  MainThreadQueue::Post(EventMgr::SendStandard_ActivedApp);
  Log::Info("The social service has started");
}

void SDK_ThirdPart::OnAnalyticsChecked(std::string_view status) {
  if (status != AnalyticsService::kAvailable)
    return Log::Error("The analytics service is not ready: {}", status);
  // The flag must be set before the replay. Otherwise SendEvent would try to take eventCacheLock,
  // which the replay already holds, and would add to the list being walked.
  Get().isAnalyticsInited = true;
  CallInitializedMethods();
}

void SDK_ThirdPart::CallInitializedMethods() {
  const std::lock_guard replaying(Get().eventCacheLock);
  for (PendingAnalyticsEvent& event : Get().eventCache) {
    // SendEvent adds two entries to any dictionary it is given, so an empty one here means the
    // event came without parameters. Null keeps it that way.
    SendEvent(event.m_eventName, event.m_eventDict.IsEmpty() ? nullptr : &event.m_eventDict);
  }
  Get().eventCache.clear();
}

void SDK_ThirdPart::SendEvent(std::string_view eventName, EventParameters* parameters) {
  if (parameters) {
    const GameData& profile = GameSaveController::Instance()->GData();
    parameters->Set("first_version", profile.firstVersion.value_or(""));
    parameters->Set("isUpgradeVersion", profile.isUpgradeVersion);
  }
  if (eventName.empty()) return Log::Error("SendEvent error");

  // The cache gets the unconverted values, because a replay runs the conversion again.
  EventParameters given = parameters ? *parameters : EventParameters();
  EventParameters forAnalytics;
  EventParameters forSocial;
  for (const auto& [key, value] : given) {
    forAnalytics.Set(key, ForAnalytics(key, value));
    forSocial.Set(key, ForSocial(value));
  }

  if (Get().isAnalyticsInited) {
    TheProviders().analytics->Record(eventName, forAnalytics);
  } else {
    const std::lock_guard holding(Get().eventCacheLock);
    Get().eventCache.push_back({std::string(eventName), std::move(given)});
  }
  SendStandardEvent(eventName, forSocial);
}

void SDK_ThirdPart::SendStandardEvent(std::string_view eventName, const EventParameters& parameters) {
  if (Get().isSocialInited) TheProviders().social->Record(eventName, parameters);
}

void SDK_ThirdPart::OnHideEngine(bool isGameShown) {
  std::optional<float>& before = Get().scaleBeforeHiding;
  if (!isGameShown) {
    // Only the first of several hide calls saves the scale. From a scale of 1, a second call would
    // otherwise save the 0 set by the first, and showing the game would leave it stopped.
    if (!before) before = Time::Scale();
    Time::SetScale(0);
  } else if (before) {
    Time::SetScale(*before);
    before.reset();
  }
}
