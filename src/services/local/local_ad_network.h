#pragma once

#include "services/ads/ad_network.h"

class AdCard;

// An ad network without a network: every video and interstitial is the game's own card, which is always
// in stock. It has no banners or rectangles.
class LocalAdNetwork : public AdNetwork {
 public:
  void Start(std::string_view key) override;
  void SetConsent(bool) override {}

  void Load(const AdUnit& unit) override;
  bool IsReady(const AdUnit&) const override { return !card; }
  void Show(const AdUnit& unit) override;

  void CreateView(const AdUnit& unit, Place, Color) override { FailToLoad(unit); }
  void SetViewShown(const AdUnit&, bool) override {}
  Rect ViewArea(const AdUnit&) const override { return {}; }

 protected:
  // Both give notice in the next frame.
  void FailToLoad(const AdUnit& unit);
  void FailToShow(const AdUnit& unit);

  Ref<AdCard> card;  // while one is up
};
