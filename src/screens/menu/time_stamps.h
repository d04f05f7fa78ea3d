// Reading and writing the profile's time stamps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/profile/game_data.h"

// Unix seconds; none for a stamp that is not set. A loaded profile holds no other texts than numbers.
inline std::optional<int64_t> ReadStamp(const TimeStampText& stamp) {
  if (!stamp || stamp->empty()) return std::nullopt;
  return std::stoll(*stamp);
}

inline void WriteStamp(TimeStampText& stamp, int64_t unixSeconds) { stamp = std::to_string(unixSeconds); }

inline void ClearStamp(TimeStampText& stamp) { stamp = ""; }
