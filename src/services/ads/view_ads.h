// The two formats that share the screen with the game. No screen has room for them at present.
#pragma once

#include "framework/core/kx_singleton.h"
#include "services/ads/ad_format.h"

// A strip along the bottom. A failed load is not retried.
class AdtBanner final : public KXSingleton<AdtBanner>, public AdUnitWrapper, public IBannerImp {
 public:
  void LoadAd() override;
  void Show() override;
  void Hide() override;
  void RegisterCallBack(ISDKMediatonCallBack& callback) override { m_callback = &callback; }

 private:
  void OnInit() override;

  bool isLoaded = false;
  bool isShow = false;
};

// A medium rectangle in the middle of the screen.
class AdtNative final : public KXSingleton<AdtNative>, public AdUnitWrapper, public IMrecImp {
 public:
  void LoadAd() override;
  bool IsReady() override;
  void Show() override;
  void Hide() override;
  void RegisterCallBack(ISDKMediatonCallBack&) override {}
  Rect GetRect() override;
  static Vec2 GetSizeWithPx();

 private:
  void OnInit() override;

  bool isReady = false;
};
