// The two formats that the game shows. Each keeps one advertisement loaded.
#pragma once

#include "framework/core/kx_singleton.h"
#include "services/ads/ad_format.h"

class FullScreenAd : public AdUnitWrapper {
 public:
  void LoadAd() override;

 protected:
  // Starts the first load. `failureType`, a literal, names the format in reports of failed loads.
  void Begin(AdUnit unit, std::string_view failureType);

  bool m_EarnedReward = false;  // of an interstitial: it was displayed
};

// A video succeeds when the network grants the reward before the frame after its closing.
class AdtVideo final : public KXSingleton<AdtVideo>, public FullScreenAd, public IVideoImp {
 public:
  bool IsReady() override { return Network().IsReady(unitID); }
  bool ShowVideo() override;
  void RegisterCallBack(ISDKMediatonCallBack& callback) override { m_callback = &callback; }

 private:
  void OnInit() override;
  void Finish(bool success);
};

class AdtInterstitial final : public KXSingleton<AdtInterstitial>,
                              public FullScreenAd,
                              public IInterstitialImp {
 public:
  bool IsReady() override { return Network().IsReady(unitID); }
  bool ShowInterstitial() override;
  void RegisterCallBack(ISDKMediatonCallBack& callback) override { m_callback = &callback; }

 private:
  void OnInit() override;
  void Finish();
};
