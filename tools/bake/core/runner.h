#pragma once

#include <iosfwd>

#include "bake/core/plan.h"

struct BakeResult {
  int baked = 0;
  std::vector<std::string> errors;
};

// Brings `assetFolder` up to date: runs the jobs that need it and removes the files that no job stands
// for. A failed job does not stop the others. The ledger is kept beside the folder.
BakeResult RunPlan(const Plan& plan, const Path& assetFolder, std::ostream& progress);
