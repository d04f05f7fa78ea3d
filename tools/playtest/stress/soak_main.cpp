// Plays run after run in one game, and shows what the game holds after each: what a run leaves behind
// grows these counts for good.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "battle/run/wave_controller.h"
#include "data/enums.h"
#include "platform/common/large_pages.h"
#include "playtest/session/session.h"
#include "playtest/stress/census.h"
#include "playtest/stress/reach.h"

namespace {

constexpr double kMostSecondsToStart = 10;
constexpr double kMostRunSeconds = 1200;
constexpr double kMostSecondsHome = 120;
constexpr double kSecondsBetweenStepsHome = 0.5;
constexpr double kSecondsAtMenu = 10;  // for the interstitial, the counters' flights and what fades away
constexpr int64_t kCalendarSecondsBetweenRuns = 3 * 3600;  // energy comes back meanwhile

void TapOrFail(Session& session, std::string_view target) {
  const std::optional<Vec2> point = TappablePoint(target);
  if (!point) throw PlaytestError(fmt::format("{} cannot be tapped; windows: {}", target, ShownWindows()));
  session.Tap(*point);
}

void GoHome(Session& session) {
  for (double waited = 0; !IsAtMenu(); waited += kSecondsBetweenStepsHome) {
    if (waited > kMostSecondsHome)
      throw PlaytestError("the menu cannot be reached; windows: " + ShownWindows());
    if (const auto step = NextStepHome()) session.hands.Tap(step->second);
    session.Wait(kSecondsBetweenStepsHome);
  }
  session.Wait(kSecondsAtMenu);
}

// Plays a run on the map on show, or on the first when the run is short. Tells how it ended.
std::string PlayRun(Session& session, double seconds) {
  session.MoveCalendar(kCalendarSecondsBetweenRuns);
  TapOrFail(session, "Panel_GameMainWindow.menuItems[2]");
  while (seconds > 0 && TappablePoint("Panel_BattleWindow.leftBtn"))
    TapOrFail(session, "Panel_BattleWindow.leftBtn");
  TapOrFail(session, "Panel_BattleWindow.newGameButton");
  if (!session.RunUntil(IsInRun, kMostSecondsToStart))
    throw PlaytestError("the run did not start; windows: " + ShownWindows());

  session.SetAutopilot(true);
  std::string end = "left";
  if (seconds > 0) {
    session.Wait(seconds);
    session.SetAutopilot(false);
  } else {
    const bool hasEnded = session.RunUntil(
        [] { return IsShown("Panel_Finish_Victory") || IsShown("Panel_Fail"); }, kMostRunSeconds);
    if (!hasEnded) throw PlaytestError("the run did not end; windows: " + ShownWindows());
    end = IsShown("Panel_Fail") ? "defeat" : "victory";
    session.SetAutopilot(false);
  }
  GoHome(session);
  return end;
}

Census Largest(const Census& a, const Census& b) {
  return {.nodes = std::max(a.nodes, b.nodes),
          .listeners = std::max(a.listeners, b.listeners),
          .tweens = std::max(a.tweens, b.tweens),
          .routines = std::max(a.routines, b.routines),
          .timers = std::max(a.timers, b.timers),
          .heapBytes = std::max(a.heapBytes, b.heapBytes),
          .residentBytes = std::max(a.residentBytes, b.residentBytes)};
}

std::string Megabytes(int64_t bytes) { return fmt::format("{:.1f}", static_cast<double>(bytes) / (1 << 20)); }

// What grew beyond the largest counts of the first runs. Pools grow now and then to a new largest crowd,
// and the menu still holds what the last run left on the field until the next begins, so each count has
// some room; what leaks with every run outgrows it.
std::string Growth(const Census& now, const Census& settled) {
  constexpr double kShareOfRoom = 0.03;
  constexpr int kRoutinesOnTheirWay = 4;
  constexpr int64_t kHeapRoom = 1 << 20;
  std::string grown;
  const auto check = [&](std::string_view name, int64_t value, int64_t settledValue, int64_t room) {
    const int64_t limit = settledValue + std::max<int64_t>(room, std::llround(settledValue * kShareOfRoom));
    if (value > limit) grown += fmt::format(" {} {} > {};", name, value, limit);
  };
  check("nodes", now.nodes, settled.nodes, 0);
  check("listeners", now.listeners, settled.listeners, 0);
  check("tweens", now.tweens, settled.tweens, 0);
  check("routines", now.routines, settled.routines, kRoutinesOnTheirWay);
  check("timers", now.timers, settled.timers, kRoutinesOnTheirWay);
  check("heap bytes", now.heapBytes, settled.heapBytes, kHeapRoom);
  return grown;
}

}  // namespace

int main(int argc, char** argv) {
  PutHeapOnLargePages();  // as the game does
  int runs = 50;
  double seconds = 0;
  int settledAfter = 0;
  std::string assets;
  CLI::App parser("Plays runs one after another in one game, and counts what it holds after each.", "soak");
  parser.add_option("--runs", runs)->check(CLI::Range(1, 10'000));
  parser.add_option("--seconds", seconds, "Of each run, on the first map; by default runs are played out")
      ->check(CLI::Range(0.0, 1e4));
  parser
      .add_option("--settled-after", settledAfter, "Fails if later runs hold more than the runs up to this")
      ->type_name("RUN");
  parser.add_option("--assets", assets, "By default those beside the program")->type_name("DIR");
  CLI11_PARSE(parser, argc, argv);

  try {
    Session session({.assetFolder = assets});
    Census settled;
    bool grew = false;
    fmt::print("run  map        end      nodes  listeners  tweens  routines  timers  heap MB  resident MB\n");
    for (int run = 1; run <= runs; ++run) {
      const std::string map(EnumName(WaveController::Instance()->waveType));
      const std::string end = PlayRun(session, seconds);
      const Census census = Census::Take();
      const std::string growth = run > settledAfter && settledAfter > 0 ? Growth(census, settled) : "";
      fmt::print("{:>3}  {:<9}  {:<7}  {:>5}  {:>9}  {:>6}  {:>8}  {:>6}  {:>7}  {:>11}{}\n", run, map, end,
                 census.nodes, census.listeners, census.tweens, census.routines, census.timers,
                 Megabytes(census.heapBytes), Megabytes(census.residentBytes),
                 growth.empty() ? "" : "  grew:" + growth);
      std::cout.flush();
      grew = grew || !growth.empty();
      if (run <= settledAfter) settled = Largest(settled, census);
    }
    session.Quit();
    if (session.Exceptions() > 0)
      throw PlaytestError("the engine caught an exception: " + session.FirstException());
    if (grew)
      throw PlaytestError("the game held more after some runs than up to run " +
                          std::to_string(settledAfter));
  } catch (const std::exception& error) {
    std::cerr << "soak: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
