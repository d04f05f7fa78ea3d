#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world_local.h"
#include "services/analytics/event_parameters.h"

struct PendingAnalyticsEvent {
  std::string m_eventName;
  EventParameters m_eventDict;
};

// The front of the analytics and the social service. Events for the first are held until it is ready;
// those for the second are dropped.
class SDK_ThirdPart {
 public:
  static void Init();

  // To both services. The parameters, if there are any, gain the two that every event carries.
  static void SendEvent(std::string_view eventName, EventParameters* parameters);
  // To the social service alone.
  static void SendStandardEvent(std::string_view eventName, const EventParameters& parameters);

  // Stops the game while it is hidden, and then gives it back the time scale that it had.
  static void OnHideEngine(bool isGameShown);

 private:
  static SDK_ThirdPart& Get() { return WorldLocal<SDK_ThirdPart>(); }

  static void OnSocialStarted();
  static void OnAnalyticsChecked(std::string_view status);
  static void CallInitializedMethods();

  bool isSocialInited = false;
  bool isAnalyticsInited = false;
  std::vector<PendingAnalyticsEvent> eventCache;
  std::mutex eventCacheLock;
  std::optional<float> scaleBeforeHiding;
};
