// What the two services that take events have to offer. They must call back on the main thread.
#pragma once

#include <functional>
#include <string_view>

#include "services/analytics/event_parameters.h"

class AnalyticsService {
 public:
  static constexpr std::string_view kAvailable = "Available";

  virtual ~AnalyticsService() = default;

  // Any status but kAvailable says what is missing.
  virtual void Start(std::function<void(std::string_view status)> onChecked) = 0;
  // The values are 64-bit integers, doubles and texts.
  virtual void Record(std::string_view name, const EventParameters& parameters) = 0;
};

class SocialService {
 public:
  // Its standard events, and the parameter of the last.
  static constexpr std::string_view kActivated = "app_activated";
  static constexpr std::string_view kRated = "app_rated";
  static constexpr std::string_view kAchievement = "achievement_earned";
  static constexpr std::string_view kTutorial = "tutorial_finished";
  static constexpr std::string_view kSuccess = "success";

  virtual ~SocialService() = default;

  virtual bool IsStarted() const = 0;
  // `onStarted` runs whether or not it worked. `onGameShown` hears when the service's own dialogs cover
  // the game, and when they have gone.
  virtual void Start(std::function<void()> onStarted, std::function<void(bool)> onGameShown) = 0;
  virtual void BeginSession() = 0;
  virtual void Record(std::string_view name, const EventParameters& parameters) = 0;
};
