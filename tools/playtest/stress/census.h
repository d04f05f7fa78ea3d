// Counts of what the game holds, taken between runs to show that nothing piles up.
#pragma once

#include <cstdint>
#include <string>

struct Census {
  int nodes = 0;
  int listeners = 0;  // on the game's notification hubs
  int tweens = 0;
  int routines = 0;
  int timers = 0;
  int64_t heapBytes = 0;  // in use
  int64_t residentBytes = 0;

  static Census Take();
};
