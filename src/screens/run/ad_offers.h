// How the windows of a run offer advertisements, and what they tell the analytics about it.
#pragma once

#include <functional>

#include "services/ads/ad_placements.h"

class Object;

// Reports the click and plays a video, or reports that none is ready.
void OfferVideo(AdVideoSceneName placement, const Object& owner, std::function<void()> reward);
// The reward is given only for a video watched to its end, and only while its owner exists.
void PlayVideoFor(const Object& owner, std::function<void()> reward);
// The ad manager's pacing decides whether one really plays.
void OfferInterstitial();
