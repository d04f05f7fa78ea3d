/*
 * Replaces the ad network and both event services with doubles that note what they are asked and
 * wait for the test to answer. The constructor installs them before anything starts, and
 * StartServices then fires the callbacks they were handed. Events are kept as text, so one string
 * comparison covers name, values and value types.
 */
#include "services/services_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/text/excel_data_mgr.h"
#include "services/ads/ad_mediation_sdk.h"
#include "services/providers.h"

namespace {

// std::visit picks the overload for the type a value really holds: 3 reads 3i as int64_t but 3i32
// as int32_t, so a wrong type fails the comparison.
struct Written {
  std::string operator()(int32_t value) const { return fmt::format("{}i32", value); }
  std::string operator()(int64_t value) const { return fmt::format("{}i", value); }
  std::string operator()(const std::string& value) const { return value + "s"; }
  std::string operator()(float value) const { return fmt::format("{}f", value); }
  std::string operator()(double value) const { return fmt::format("{}d", value); }
  std::string operator()(bool value) const { return value ? "true(bool)" : "false(bool)"; }
  std::string operator()(const OtherEventValue& value) const { return value.text + "?"; }
};

}  // namespace

std::string EventLine(std::string_view name, const EventParameters& parameters) {
  std::string line(name);
  for (const auto& [key, value] : parameters) line += " " + key + "=" + std::visit(Written(), value);
  return line;
}

void ScriptedAdNetwork::Load(const AdUnit& unit) { loads.push_back({unit.format, unit.id, Time::Now()}); }

size_t ScriptedAdNetwork::LoadsOf(AdFormat format) const {
  return std::ranges::count(loads, format, &Request::format);
}

void HeldAnalytics::Record(std::string_view name, const EventParameters& parameters) {
  recorded.push_back(EventLine(name, parameters));
}

void HeldSocial::Start(std::function<void()> onStarted, std::function<void(bool)> onGameShown) {
  started = std::move(onStarted);
  gameShown = std::move(onGameShown);
}

void HeldSocial::Record(std::string_view name, const EventParameters& parameters) {
  recorded.push_back(EventLine(name, parameters));
}

ServicesTest::ServicesTest() : WorldTest(Assets::Baked) {
  Providers& providers = TheProviders();
  providers.ads = std::make_unique<ScriptedAdNetwork>();
  providers.analytics = std::make_unique<HeldAnalytics>();
  providers.social = std::make_unique<HeldSocial>();
  // The providers keep the ownership; these pointers hold only as long as the services stay
  // installed there.
  network = static_cast<ScriptedAdNetwork*>(providers.ads.get());
  analytics = static_cast<HeldAnalytics*>(providers.analytics.get());
  social = static_cast<HeldSocial*>(providers.social.get());
  ExcelDataMgr::Instance();
}

void ServicesTest::StartServices() {
  // Has to come first: the callbacks called below are handed over when the services start, and
  // calling an empty std::function throws.
  ADMediation_SDK::Instance()->InitSDKManager();
  network->started();
  analytics->check(AnalyticsService::kAvailable);
  // Set before the callback, so that code run by it already sees IsStarted() as true.
  social->isStarted = true;
  social->started();
  Step();
}
