/*
 * Runs the balance tool in one of three modes: measure the offered weapons at one level, play one
 * run, or make the whole survey and print its report. The survey starts this same program again in
 * the first two modes, so what those print on standard output must stay a single JSON document.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "balance/report.h"
#include "balance/survey.h"
#include "balance/weapons.h"

namespace {

int PlayOne(const RunPlan& plan, const std::string& assetFolder) {
  std::cout << ToLine(ToJson(PlayRun(plan, assetFolder))) << std::endl;
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  SurveyOptions options;
  // The program's own path, by which the survey starts its children whatever the working
  // directory.
  options.program = std::filesystem::read_symlink("/proc/self/exe");
  std::string map;
  RunPlan plan;
  CLI::App parser(
      "Plays every map with the autopilot over many seeds and prints the balance table in Markdown.",
      "balance");
  parser.add_option("--seeds", options.seeds, "Runs of each map and start")->check(CLI::PositiveNumber);
  parser.add_option("--jobs", options.jobs, "Runs at the same time")->check(CLI::PositiveNumber);
  parser.add_option("--first-seed", options.firstSeed, "Seeds count up from this one")->type_name("N");
  parser.add_option("--assets", options.assetFolder, "By default those beside the program")->type_name("DIR");
  parser.add_option("--play", map, "Plays only one run of this map and answers with its figures in JSON")
      ->type_name("MAP");
  parser.add_option("--gold", plan.gold, "With --play: gold that goes on rank first; none for a new profile");
  parser.add_flag("--still", plan.standsStill, "With --play: stand still instead of the autopilot");
  parser.add_flag("--trace", plan.traces, "With --play: tell how the run goes, on standard error");
  // Below zero means the option was not given, so level 0 can still be asked for.
  int weaponLevel = -1;
  parser.add_option("--weapons", weaponLevel, "Measures only the offered weapons at this level, in JSON")
      ->type_name("LEVEL");
  parser.add_option("--seed", plan.seed, "With --play: the seed of the run")->type_name("N");
  CLI11_PARSE(parser, argc, argv);

  try {
    // Comes first, so --weapons wins when --play is given too.
    if (weaponLevel >= 0) {
      std::cout << ToLine(ToJson(MeasureWeapons(weaponLevel, options.assetFolder))) << std::endl;
      return EXIT_SUCCESS;
    }
    if (!map.empty()) {
      const std::optional<WaveType> chosen = ParseEnum<WaveType>(map);
      if (!chosen) throw CLI::ValidationError("--play", "there is no map " + map);
      plan.map = *chosen;
      return PlayOne(plan, options.assetFolder);
    }
    PrintReport(std::cout, Survey::Measure(options));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Goes to standard error to keep it out of the JSON; the failing exit code is what tells a
    // parent survey that this child failed.
    std::cerr << "balance: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
