#pragma once

#include <functional>

#include "framework/core/kx_singleton.h"
#include "services/ads/sdk_mediation.h"

// Starts the advertising and analytics services, refuses every request until the ads are up, reports
// requests to the analytics and hears how each advertisement ended.
class ADMediation_SDK : public KXSingleton<ADMediation_SDK>, public ISDKMediatonCallBack {
 public:
  // `onComplete` runs in a later frame, once the ads are up.
  bool InitSDKManager(std::function<void()> onComplete = {});

  bool IsCanPlayVideo();
  bool ShowRewardVideo();
  bool IsCanShowInterstitialAD();
  bool ShowInterstitialAD();

  bool ShowOrHideBannerAD(bool flag);
  void ShowOrHideMrec(bool show);
  Rect GetMrecRect();
  bool IsMrecReady();

  void RegisterVideoCallBack(std::function<void(bool)> callback) { onVideoFinished = std::move(callback); }
  void RegisterInterstitialCallBack(std::function<void(bool)> callback) {
    onInterstitialFinished = std::move(callback);
  }

  void OnVideoFinished(bool success) override;
  void OnInterstitialFinished(bool success) override;
  void OnBannerClosed() override;

  std::function<void()> OnBanerClosed;

 private:
  bool isInit = false;
  ISDKMediation* m_adMediation = nullptr;  // persistent, so it lasts as long as the world
  std::function<void(bool)> onVideoFinished;
  std::function<void(bool)> onInterstitialFinished;
};
