#pragma once

#include <memory>

#include "engine/core/world_local.h"

class AdNetwork;
class AnalyticsService;
class SocialService;

// Who serves the advertisements and takes the events: local stand-ins, unless they are replaced before the
// game starts them.
struct Providers {
  Providers();
  ~Providers();

  std::unique_ptr<AdNetwork> ads;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<SocialService> social;
};

inline Providers& TheProviders() { return WorldLocal<Providers>(); }
