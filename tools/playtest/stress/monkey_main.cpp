// Lets the monkey loose on one game for each seed, and tells which seeds found a fault.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/common/large_pages.h"
#include "playtest/script/json.h"
#include "playtest/script/state.h"
#include "playtest/session/session.h"
#include "playtest/stress/monkey.h"

namespace {

struct Seeds {
  uint64_t first = 1;
  uint64_t last = 1;
};

Seeds ParseSeeds(const std::string& text) {
  Seeds seeds;
  char excess = 0;
  // The number of fields read tells the forms apart: "7" gives 1 and stands for 7 to 7, "3-9"
  // gives 2, and "3-9x" gives 3 and is refused, as is "9-3" for running backwards.
  const int read = std::sscanf(text.c_str(), "%lu-%lu%c", &seeds.first, &seeds.last, &excess);
  if (read == 1) seeds.last = seeds.first;
  if ((read != 1 && read != 2) || seeds.last < seeds.first) {
    // Thrown from the option's callback while the parser runs, so CLI11_PARSE reports it as a
    // usage error and ends the program.
    throw CLI::ValidationError("--seeds", "expected a seed or a range such as 1-200");
  }
  return seeds;
}

// True when the monkey found nothing.
bool Try(uint64_t seed, double minutes, const std::string& assets) {
  // Both live outside the try block because the handler still reads the moves and the state. The
  // monkey keeps a reference to the session, so it must come second and be destroyed first.
  Session session({.seed = seed, .assetFolder = assets});
  Monkey monkey(session, seed);
  try {
    monkey.Play(minutes * 60);
    session.Quit();
    // The monkey checks only after a step, so what goes wrong while quitting has to be looked for
    // here.
    if (session.Exceptions() > 0) throw MonkeyFault("on quitting: " + session.FirstException());
  } catch (const std::exception& fault) {
    std::cout << fmt::format("seed {}: FAULT {}\nthe last moves:\n{}", seed, fault.what(),
                             monkey.RecentMoves());
    if (World::Exists()) std::cout << "the state: " << ToLine(StateOf(session)) << '\n';
    return false;
  }
  std::string windows;
  for (const std::string& name : monkey.WindowsSeen()) windows += " " + name;
  std::cout << fmt::format("seed {}: ok, {} moves, {} runs, {} errors logged; windows seen:{}\n", seed,
                           monkey.Moves(), monkey.RunsStarted(), session.Errors(), windows);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  PutHeapOnLargePages();  // as the game does
  Seeds seeds;
  double minutes = 10;
  std::string assets;
  CLI::App parser("Plays the game at random, and checks that it neither fails nor strands the player.",
                  "monkey");
  parser
      .add_option_function<std::string>(
          "--seeds", [&](const std::string& text) { seeds = ParseSeeds(text); }, "One seed, or FIRST-LAST")
      ->type_name("N[-M]");
  parser.add_option("--minutes", minutes, "Of game time for each seed")->check(CLI::Range(0.0, 1e4));
  parser.add_option("--assets", assets, "By default those beside the program")->type_name("DIR");
  CLI11_PARSE(parser, argc, argv);

  int passed = 0;
  int failed = 0;
  for (uint64_t seed = seeds.first; seed <= seeds.last; ++seed) {
    // Each seed gets a session of its own, and a fault in one does not keep the later seeds from
    // being played.
    Try(seed, minutes, assets) ? ++passed : ++failed;
    // Shows each seed's result at once, which matters when a range takes hours.
    std::cout.flush();
  }
  std::cout << fmt::format("{} passed, {} failed\n", passed, failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
