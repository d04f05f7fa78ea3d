// The whole measurement: every map with a new profile and with the rank that three runs on each earlier map
// pay for, and the grassland once more standing still. Runs go to child processes, a few at a time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "balance/run.h"
#include "balance/weapons.h"

struct SurveyOptions {
  std::string program;  // this one, which plays a run when asked with --play
  std::string assetFolder;
  int seeds = 20;
  int jobs = 4;
  uint64_t firstSeed = 1;
};

enum class Start { newProfile, ranked, standingStill };

struct Row {
  WaveType map = WaveType::GrassLand;
  Start start = Start::newProfile;
  std::optional<int> gold;  // spent on rank before each run
  std::vector<RunResult> runs;
};

constexpr int kRunsOnEachEarlierMap = 3;

std::string_view StartName(Start start);

constexpr int kWeaponLevels[] = {0, 5};

struct Survey {
  static Survey Measure(const SurveyOptions& options);

  std::vector<Row> rows;
  std::map<int, std::vector<WeaponDamage>> weapons;  // by level
};

// The command line of a child that plays one run.
std::vector<std::string> RunArguments(const SurveyOptions& options, const RunPlan& plan);
