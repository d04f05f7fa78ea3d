#pragma once

#include <functional>

#include "framework/core/kx_singleton.h"
#include "services/ads/ad_placements.h"

// What the screens know of advertising: rewarded videos, which the player asks for, and interstitials,
// which are paced so that only every third trigger shows one.
class AdMgr : public KXSingleton<AdMgr> {
 public:
  static constexpr int interCountCd = 2;

  static void Init() {}

  // Tells the player when the answer is no.
  static bool IsCanPlayVideo();
  // `onFinish` hears whether the video was watched to its end. It replaces that of any earlier call.
  static void ShowRewardVideo(std::function<void(bool)> onFinish);

  static bool IsCanShowInterstitialAD();
  // Counts a trigger, and shows an interstitial when it is time. `onComplte` is never called.
  static void ShowInterstitialAD(const std::function<void(bool)>& onComplte = {});

  static void ShowOrHideBannerAD(bool show);

  int interRuntimeRecord = interCountCd;  // triggers since the last interstitial, less the videos watched
};
