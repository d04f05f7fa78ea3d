/*
 * Keeps a video and an interstitial loaded, and turns the network's notices into one result for
 * each showing that closes. Begin hooks up loading, each OnInit adds the notices of its format,
 * and Finish reports to the callback before it loads the next advertisement.
 */
#include "services/ads/full_screen_ads.h"

#include "engine/core/main_thread.h"
#include "services/ads/sdk_mediation.h"
#include "services/analytics/event_mgr.h"
#include "services/service_config.h"

void FullScreenAd::LoadAd() {
  // Sets the flag and tests its old value in one step, so overlapping calls make one request.
  if (!std::exchange(isLoading, true)) Network().Load(unitID);
}

void FullScreenAd::Begin(AdUnit unit, std::string_view failureType) {
  // Must come first, because Notices() picks its set by unitID.format.
  unitID = std::move(unit);
  Notices().loaded.Add([this] {
    retryAttempt = 0;
    isLoading = false;
  });
  Notices().loadFailed.Add([this, failureType](const AdError& error) {
    RetryLater();
    EventMgr::SendAdLoadFailReason(failureType, error.code);
  });
  LoadAd();
}

void AdtVideo::OnInit() {
  Begin({AdFormat::Video, ServiceConfig::Get().videoUnit}, "video");
  ReportClicksAs("video");
  Notices().displayed.Add([] { MainThreadQueue::Post(EventMgr::SendVideoImp); });
  Notices().rewarded.Add([this] { m_EarnedReward = true; });
  Notices().displayFailed.Add([this] {
    m_EarnedReward = false;
    MainThreadQueue::Post([this] { Finish(false); });
  });
  // The reward is read inside the posted function, not here, so one granted just after closing
  // still counts. The exchange also clears it for the next video.
  Notices().hidden.Add(
      [this] { MainThreadQueue::Post([this] { Finish(std::exchange(m_EarnedReward, false)); }); });
}

bool AdtVideo::ShowVideo() {
  Network().Show(unitID);
  ReportImpression("video");
  return true;
}

void AdtVideo::Finish(bool success) {
  if (m_callback) m_callback->OnVideoFinished(success);
  LoadAd();
}

void AdtInterstitial::OnInit() {
  Begin({AdFormat::Interstitial, ServiceConfig::Get().interstitialUnit}, "insert");
  ReportClicksAs("interstitial");
  Notices().displayed.Add([this] {
    m_EarnedReward = true;
    MainThreadQueue::Post(EventMgr::SendInterstialImp);
  });
  // Unlike a failed video, this does not reach the callback; it only loads again.
  Notices().displayFailed.Add([this] {
    m_EarnedReward = false;
    LoadAd();
  });
  Notices().hidden.Add([this] { MainThreadQueue::Post([this] { Finish(); }); });
}

bool AdtInterstitial::ShowInterstitial() {
  Network().Show(unitID);
  ReportImpression("interstitial");
  return true;
}

void AdtInterstitial::Finish() {
  const bool wasDisplayed = std::exchange(m_EarnedReward, false);
  if (m_callback) m_callback->OnInterstitialFinished(wasDisplayed);
  LoadAd();
}
