#pragma once

#include "framework/core/scene_singleton.h"
#include "services/ads/sdk_mediation.h"

class IBannerImp;
class IInterstitialImp;
class IMrecImp;
class IVideoImp;
struct AdUnit;

// Mediation over the ad network: starts it, then hands each request to the wrapper of its format. There is
// one unit to a format, so the place of a request does not matter.
class AdTMgr final : public SceneSingleton<AdTMgr>, public ISDKMediation {
 public:
  void Initialize(std::function<void(bool)> onComplete) override;
  bool IsCanShowInterstitialAD(std::string_view placeID) override;
  bool ShowInterstitialAD(std::string_view placeID) override;
  bool ShowOrHideBanner(bool show) override;
  bool IsCanPlayVideo(std::string_view placeID) override;
  bool ShowVideo(std::string_view placeID) override;
  void ShowOrHideMrec(bool show) override;
  Rect GetMrecRect() override;
  bool IsMrecReady() override;
  void RegisterCallBack(ISDKMediatonCallBack& callback) override;

  void OnGDPRChange(bool flag);

 private:
  void OnInit() override {}
  void CreateWrappers();

  IVideoImp* m_VideoImp = nullptr;
  IInterstitialImp* m_InterstitialImp = nullptr;
  // The game shows neither of these.
  IBannerImp* m_BannerImp = nullptr;
  IMrecImp* m_MrecImp = nullptr;
  std::function<void(bool)> onInitComplete;
};

struct AttributionHelper {
  // Where a service that attributes revenue to campaigns would be told.
  static void TrackAdRevenue(const AdUnit&) {}
};
