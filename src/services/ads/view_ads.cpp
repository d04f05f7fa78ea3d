/*
 * Runs the banner and the rectangle, whose views the network creates when LoadAd is called and
 * which are then shown or hidden. The banner remembers in isShow whether it is wanted, since
 * loading may finish after Show or Hide was called. The rectangle keeps only isReady and leaves it
 * to the caller to ask before showing.
 */
#include "services/ads/view_ads.h"

#include "engine/core/log.h"
#include "engine/devices/devices.h"
#include "engine/devices/system_info.h"
#include "services/service_config.h"

namespace {

// The rectangle's size is given for a screen of this density.
constexpr float kReferenceDotsPerInch = 160;
constexpr Vec2 kRectangleSize{300, 250};

}  // namespace

void AdtBanner::OnInit() {
  unitID = {AdFormat::Banner, ServiceConfig::Get().bannerUnit};
  Notices().loaded.Add([this] {
    isLoading = false;
    isLoaded = true;
    // Hides again once loaded, in case the view appears by itself when its content arrives.
    if (!isShow) Hide();
  });
  // Clears both flags, so a later LoadAd call is let through.
  Notices().loadFailed.Add([this](const AdError&) { isLoading = isLoaded = false; });
  ReportClicksAs("banner");
  LoadAd();
  Hide();
}

void AdtBanner::LoadAd() {
  if (isLoading || isLoaded) return;
  isLoading = true;
  Network().CreateView(unitID, AdNetwork::Place::BottomCenter, kWhite);
}

void AdtBanner::Show() {
  isShow = true;
  // Before loading ends, only the wish is recorded, and the loaded handler then leaves the view
  // unhidden.
  if (isLoaded) Network().SetViewShown(unitID, true);
  ReportImpression("banner");
}

void AdtBanner::Hide() {
  isShow = false;
  Network().SetViewShown(unitID, false);
}

void AdtNative::OnInit() {
  unitID = {AdFormat::Rectangle, ServiceConfig::Get().rectangleUnit};
  Notices().loaded.Add([this] {
    retryAttempt = 0;
    isReady = true;
    isLoading = false;
    Log::Info("mrec OnAdLoadedEvent");
  });
  Notices().loadFailed.Add([this](const AdError& error) {
    // Also clears isLoading, without which the delayed LoadAd would return at once.
    RetryLater();
    Log::Info("mrec OnAdLoadFailedEvent message:{0} error:{1} code:{2}", error.message, error.details,
              error.code);
  });
  LoadAd();
}

void AdtNative::LoadAd() {
  if (std::exchange(isLoading, true)) return;
  isReady = false;
  Network().CreateView(unitID, AdNetwork::Place::Center, kClear);
  Log::Info("mrec LoadAd");
}

bool AdtNative::IsReady() {
  Log::Info("mrec IsReady {0}", isReady ? "True" : "False");
  return isReady;
}

void AdtNative::Show() {
  Network().SetViewShown(unitID, true);
  Log::Info("mrec Show");
  const Vec2 size = Network().ViewArea(unitID).Size();
  Log::Info("mrec rect width={0} rect height = {1}", size.x, size.y);
}

void AdtNative::Hide() {
  Network().SetViewShown(unitID, false);
  Log::Info("mrec Hide");
}

Rect AdtNative::GetRect() {
  const Vec2 corner = Network().ViewArea(unitID).min;
  // Only the corner comes from the network; the size is worked out from the screen's density.
  return {corner, corner + GetSizeWithPx()};
}

Vec2 AdtNative::GetSizeWithPx() {
  // At 320 dots per inch the factor is 2, which gives 600 by 500 pixels.
  return kRectangleSize * (TheDevices().system->Details().dotsPerInch / kReferenceDotsPerInch);
}
