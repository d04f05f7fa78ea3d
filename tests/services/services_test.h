#pragma once

#include <set>
#include <string>
#include <vector>

#include "services/ads/ad_network.h"
#include "services/analytics/event_services.h"
#include "support/world_test.h"

// An ad network that does only what the test tells it: it starts, loads and shows nothing by itself.
class ScriptedAdNetwork final : public AdNetwork {
 public:
  struct Request {
    AdFormat format;
    std::string unit;
    double gameTime;
  };

  void Start(std::string_view key) override { startedWith = key; }
  void SetConsent(bool) override {}
  void Load(const AdUnit& unit) override;
  bool IsReady(const AdUnit& unit) const override { return ready.contains(unit.format); }
  void Show(const AdUnit& unit) override { shown.push_back(unit.format); }
  void CreateView(const AdUnit&, Place, Color) override {}
  void SetViewShown(const AdUnit&, bool) override {}
  Rect ViewArea(const AdUnit&) const override { return {}; }

  size_t LoadsOf(AdFormat format) const;

  std::string startedWith;
  std::vector<Request> loads;
  std::set<AdFormat> ready;
  std::vector<AdFormat> shown;
};

// An analytics service that becomes ready when the test says so.
class HeldAnalytics final : public AnalyticsService {
 public:
  void Start(std::function<void(std::string_view)> onChecked) override { check = std::move(onChecked); }
  void Record(std::string_view name, const EventParameters& parameters) override;

  std::function<void(std::string_view)> check;
  std::vector<std::string> recorded;  // as EventLine writes them
};

class HeldSocial final : public SocialService {
 public:
  bool IsStarted() const override { return isStarted; }
  void Start(std::function<void()> onStarted, std::function<void(bool)> onGameShown) override;
  void BeginSession() override { ++sessions; }
  void Record(std::string_view name, const EventParameters& parameters) override;

  bool isStarted = false;
  int sessions = 0;
  std::function<void()> started;
  std::function<void(bool)> gameShown;
  std::vector<std::string> recorded;
};

// "name key=value ...", each value with a letter for its type: i(nteger), d(ouble), s(tring).
std::string EventLine(std::string_view name, const EventParameters& parameters);

// The baked assets with the services replaced by the ones above. Nothing is started.
class ServicesTest : public WorldTest {
 protected:
  ServicesTest();

  // Starts the ads and both event services, and lets them report that they are up.
  void StartServices();

  ScriptedAdNetwork* network = nullptr;
  HeldAnalytics* analytics = nullptr;
  HeldSocial* social = nullptr;
};
