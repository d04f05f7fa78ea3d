// One run of the autopilot, measured from inside the game. A game is one per process, so the survey runs each
// in a process of its own, which answers with one line of JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/enums.h"
#include "playtest/script/json.h"

struct RunPlan {
  WaveType map = WaveType::GrassLand;
  std::optional<int> gold;   // all of it goes on rank, through the rank tab; none for a new profile as it is
  bool standsStill = false;  // takes the first card offered and never moves
  uint64_t seed = 1;
  bool traces = false;  // tells how the run goes on standard error, every few seconds
};

// Seconds are game seconds from the start of the run.
struct RunResult {
  int rank = 1;
  bool won = false;
  bool stalled = false;  // neither won nor lost in time
  double seconds = 0;    // until the result window
  std::optional<double> firstLevelUp;
  int levelUps = 0;
  std::optional<int> lastMinutePeak;  // monsters alive, for a run that reached its last minute
  std::optional<double> bossCame;
  std::optional<double> bossFight;  // from its coming to its death
  int gold = 0;                     // picked up
  int kills = 0;
  int errors = 0;  // lines of the log
};

class Session;

RunResult PlayRun(const RunPlan& plan, const std::string& assetFolder);
// From the battle tab, by its button.
void StartRun(Session& session);

Json ToJson(const RunResult& result);
RunResult RunResultFrom(const Json& json);
