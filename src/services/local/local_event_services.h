// Stand-ins for the two services that take events. Nothing leaves the machine: each writes a file.
#pragma once

#include "services/analytics/event_services.h"
#include "services/local/event_file.h"

// Record does not depend on Start, because the file is opened anew for each event.
class LocalAnalytics : public AnalyticsService {
 public:
  void Start(std::function<void(std::string_view status)> onChecked) override;
  void Record(std::string_view name, const EventParameters& parameters) override {
    file.Append(name, parameters);
  }

 private:
  EventFile file{"analytics.jsonl"};
};

class LocalSocial : public SocialService {
 public:
  // Stays false until the callback posted by Start has run, and true from then on.
  // SDK_ThirdPart::Init uses it to choose between starting the service and only beginning a
  // session.
  bool IsStarted() const override { return isStarted; }
  void Start(std::function<void()> onStarted, std::function<void(bool)> onGameShown) override;
  // A session is just another line in the same file, without parameters.
  void BeginSession() override { Record("session_began", {}); }
  void Record(std::string_view name, const EventParameters& parameters) override {
    file.Append(name, parameters);
  }

 private:
  EventFile file{"social.jsonl"};
  bool isStarted = false;
};
