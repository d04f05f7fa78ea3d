#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

struct Options {
  // Set when there is nothing left to do but exit: after --help, --version or a faulty argument.
  std::optional<int> exitStatus;

  std::optional<Vec2> windowSize;
  std::string dataFolder;
  bool console = false;
};

Options ParseOptions(int argc, char** argv);
