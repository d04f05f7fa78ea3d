#pragma once

#include <string_view>

// The layers of a monster's animator.
struct MonsterAnimationTrack {
  static constexpr int sustain = 0;  // the base loop
  static constexpr int cover1 = 1;   // an overlay, until the clip "Null" ends it
  static constexpr int hit = 2;
};

// Remembers the animator's hash of each state name.
struct MonsterAniHashDic {
  static int GetHash(std::string_view v);
};
