/*
 * Gives the ad wrappers their shared way to the network, a reload with growing delays, and reports
 * that go through the main thread's queue.
 */
#include "services/ads/ad_format.h"

#include "engine/core/main_thread.h"
#include "framework/routines/routine_ctr.h"
#include "services/analytics/event_mgr.h"
#include "services/providers.h"

namespace {
constexpr int kMostDoublings = 6;
}

AdNetwork& AdUnitWrapper::Network() { return *TheProviders().ads; }

void AdUnitWrapper::RetryLater() {
  // Cleared at once, because a LoadAd that finds the flag set does nothing.
  isLoading = false;
  // The count grows before the shift, so the third failure in a row waits 8 seconds.
  const int seconds = 1 << std::min(++retryAttempt, kMostDoublings);
  RoutineCtr::DelayDoAction(static_cast<float>(seconds), [this] { LoadAd(); });
}

void AdUnitWrapper::ReportImpression(std::string_view adType) {
  MainThreadQueue::Post([adType] { EventMgr::SendStandard_AdCompression(adType); });
}

void AdUnitWrapper::ReportClicksAs(std::string_view adType) const {
  Notices().clicked.Add(
      [adType] { MainThreadQueue::Post([adType] { EventMgr::SendStandard_AdClick(adType); }); });
}
