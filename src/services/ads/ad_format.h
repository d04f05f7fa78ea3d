// What the wrappers of the four ad formats offer, and what they have in common.
#pragma once

#include <string_view>

#include "services/ads/ad_network.h"

class ISDKMediatonCallBack;

class IVideoImp {
 public:
  virtual ~IVideoImp() = default;

  virtual bool IsReady() = 0;
  virtual bool ShowVideo() = 0;
  virtual void RegisterCallBack(ISDKMediatonCallBack& callback) = 0;
};

class IInterstitialImp {
 public:
  virtual ~IInterstitialImp() = default;

  virtual bool IsReady() = 0;
  virtual bool ShowInterstitial() = 0;
  virtual void RegisterCallBack(ISDKMediatonCallBack& callback) = 0;
};

class IBannerImp {
 public:
  virtual ~IBannerImp() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void RegisterCallBack(ISDKMediatonCallBack& callback) = 0;
};

class IMrecImp {
 public:
  virtual ~IMrecImp() = default;

  virtual bool IsReady() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void RegisterCallBack(ISDKMediatonCallBack& callback) = 0;
  virtual Rect GetRect() = 0;
};

// The base of the wrappers. They last as long as the world, so what they put off may point at them.
class AdUnitWrapper {
 public:
  virtual ~AdUnitWrapper() = default;

  // Does nothing while a request is outstanding.
  virtual void LoadAd() = 0;

 protected:
  static AdNetwork& Network();
  AdNotices& Notices() const { return Network().NoticesOf(unitID.format); }

  // Loads again after 2 seconds of game time, doubling with each failure in a row up to 64.
  void RetryLater();

  // `adType` must be a literal: both report in a later frame.
  static void ReportImpression(std::string_view adType);
  void ReportClicksAs(std::string_view adType) const;

  AdUnit unitID;
  int retryAttempt = 0;
  bool isLoading = false;
  ISDKMediatonCallBack* m_callback = nullptr;
};
