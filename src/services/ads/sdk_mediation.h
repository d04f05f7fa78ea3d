// The seam between the game's side of advertising and a mediation service.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math.h"

// Two interfaces that let the game and a mediation service know each other only by these calls:
// requests go in through ISDKMediation, and endings come back through ISDKMediatonCallBack.
class ISDKMediatonCallBack {
 public:
  virtual ~ISDKMediatonCallBack() = default;

  virtual void OnVideoFinished(bool success) = 0;
  virtual void OnInterstitialFinished(bool success) = 0;
  virtual void OnBannerClosed() = 0;
};

class ISDKMediation {
 public:
  virtual ~ISDKMediation() = default;

  virtual void Initialize(std::function<void(bool)> onComplete) = 0;
  virtual bool IsCanShowInterstitialAD(std::string_view placeID) = 0;
  virtual bool ShowInterstitialAD(std::string_view placeID) = 0;
  virtual bool ShowOrHideBanner(bool show) = 0;
  virtual bool IsCanPlayVideo(std::string_view placeID) = 0;
  virtual bool ShowVideo(std::string_view placeID) = 0;
  virtual void ShowOrHideMrec(bool show) = 0;
  virtual Rect GetMrecRect() = 0;
  virtual bool IsMrecReady() = 0;
  // AdTMgr's wrappers keep the callback's address, so it must outlive them; a later registration
  // replaces it.
  virtual void RegisterCallBack(ISDKMediatonCallBack& callback) = 0;
};
