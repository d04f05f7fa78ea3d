// The shop's two daily rewards. Each is free once a calendar day, and then to be had a few more times for
// a video.
#pragma once

#include "engine/core/enum_names.h"

struct BaseDailyAdData;

NAMED_ENUM(ItemDailyType, Gold, Power);
// The free claim is open; a claim by video is open; the cooldown after one runs; today's are used up.
NAMED_ENUM(BaseItemStateType, FirstFreeTime, AdFreeTime, AdCdTime, Disable);

// What the next claim gives.
constexpr int DailyAward(ItemDailyType type, BaseItemStateType state) {
  const bool isFree = state == BaseItemStateType::FirstFreeTime;
  if (type == ItemDailyType::Gold) return isFree ? 100 : 200;
  return isFree ? 5 : 10;
}

// Its record in the profile.
BaseDailyAdData& DailyRecord(ItemDailyType type);
