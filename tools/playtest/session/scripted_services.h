// The local services, as a session steers and watches them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "services/local/local_ad_network.h"
#include "services/local/local_event_services.h"

NAMED_ENUM(AdBehaviour, complete, skip, fail, nofill, manual);

class ScriptedAdNetwork final : public LocalAdNetwork {
 public:
  explicit ScriptedAdNetwork(const AdBehaviour& behaviour) : behaviour(behaviour) {}

  void Load(const AdUnit& unit) override;
  bool IsReady(const AdUnit& unit) const override;
  void Show(const AdUnit& unit) override;

 private:
  const AdBehaviour& behaviour;
};

// Also lists the name of each event.
class ListedAnalytics final : public LocalAnalytics {
 public:
  explicit ListedAnalytics(std::vector<std::string>& names) : names(names) {}

  void Record(std::string_view name, const EventParameters& parameters) override;

 private:
  std::vector<std::string>& names;
};
