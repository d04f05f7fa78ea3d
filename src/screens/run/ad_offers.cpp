/*
 * Passes ad requests on to the ad manager and tells the analytics about clicks and missed ads.
 * OfferVideo checks that a video is ready before it calls PlayVideoFor, which makes no such check
 * itself.
 */
#include "screens/run/ad_offers.h"

#include "engine/engine.h"
#include "services/ads/ad_mgr.h"
#include "services/analytics/event_mgr.h"

void OfferVideo(AdVideoSceneName placement, const Object& owner, std::function<void()> reward) {
  EventMgr::SendUserClickVideoAd(placement);
  if (!AdMgr::IsCanPlayVideo()) return EventMgr::SendUserClickVideoFail(placement);
  PlayVideoFor(owner, std::move(reward));
}

void PlayVideoFor(const Object& owner, std::function<void()> reward) {
  // The callback keeps the owner's life token and not the owner, so it can still ask after the
  // video whether the owner exists.
  AdMgr::ShowRewardVideo([life = owner.Life(), reward = std::move(reward)](bool success) {
    if (success && life.IsAlive()) reward();
  });
}

void OfferInterstitial() {
  if (AdMgr::IsCanShowInterstitialAD()) {
    AdMgr::ShowInterstitialAD();
  } else {
    EventMgr::SendUserTriggerInsertAd(AdInsertSceneName::General);
  }
}
