/*
 * Grants the starting values to a profile without maps, and records one-time events without
 * duplicates.
 */
#include "data/profile/game_data.h"

#include <algorithm>

void GameData::FixedNewRecord() {
  if (UnLockBigLevelRecord.empty()) {
    for (const ::WaveType map : EnumMembers<::WaveType>()) {
      // With WaveType at Downtown this unlocks GrassLand, Desert and Downtown.
      if (map <= WaveType) UnLockBigLevelRecord.push_back(map);
    }
    gold = kStartGold;
    power = kStartPower;
    RankLevel = 1;
  }
  // This follows the grant above, so maps granted there count as already shown.
  if (UnLockBigLevelAnimRecord.empty()) UnLockBigLevelAnimRecord = UnLockBigLevelRecord;
  WaveSecond = std::max(WaveSecond, 0);
}

void GameData::AddOneTimeEvent(std::string_view eventName) {
  if (!IsContainOneTimeEvent(eventName)) oneTimeEvent.emplace_back(eventName);
}

bool GameData::IsContainOneTimeEvent(std::string_view eventName) const {
  return std::ranges::find(oneTimeEvent, eventName) != oneTimeEvent.end();
}
