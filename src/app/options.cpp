/*
 * Turns the command line into Options. ParseOptions registers the flags and runs the parser, which
 * calls ParseSize for --size; a ValidationError from there lands in the same catch as help and
 * version and becomes an exit status.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/devices/system_info.h"

namespace {

Vec2 ParseSize(const std::string& text) {
  constexpr int kSmallest = 100;
  constexpr int kLargest = 8192;
  int width = 0;
  int height = 0;
  char excess = 0;
  // Exactly two conversions must succeed: 540x960 gives 2, 540x960p gives 3 through excess, and
  // 540 gives 1. Five characters a number keep the values within an int.
  const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &excess) == 2;
  if (!wellFormed || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
    throw CLI::ValidationError("--size", "expected a size such as 540x960");
  }
  return {width, height};
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
  Options options;
  CLI::App parser("Outnumbered: hold out against the horde. Drag or use W, A, S and D to move.",
                  "outnumbered");
  parser.set_version_flag("--version", "Outnumbered " + ApplicationVersion());
  parser.add_option("--data-dir", options.dataFolder, "Keep the saved game in this folder")->type_name("DIR");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); },
          "Size of the window; by default it fits the display")
      ->type_name("WxH");
  parser.add_flag("--console", options.console, "Show the developer console");

  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // exit prints the help, version or error text and returns the status.
    options.exitStatus = parser.exit(error);
  }
  return options;
}
