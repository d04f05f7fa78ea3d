/*
 * Turns the survey's rows and weapon figures into Markdown tables, then judges them against fixed
 * targets. Rows are flattened to pointers to their runs, Gather pulls one figure from each run
 * that has it, and Spread sums up what is left. The check functions append to a shared list, which
 * is printed in the order they ran. A target with nothing measured adds no line, so its absence is
 * not a pass.
 */
#include "balance/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// Of a few numbers.
struct Spread {
  explicit Spread(std::vector<double> values) : values(std::move(values)) {}

  // Ask this first where it may be that no run has the figure: Mean would divide by zero, and
  // Least and Most would dereference the end.
  bool Empty() const { return values.empty(); }
  double Mean() const { return std::accumulate(values.begin(), values.end(), 0.0) / values.size(); }
  double Least() const { return *std::ranges::min_element(values); }
  double Most() const { return *std::ranges::max_element(values); }

  // "17 (12-21)", or "-" for none.
  std::string MeanAndRange(int decimals = 0) const {
    if (Empty()) return "-";
    return fmt::format("{:.{}f} ({:.{}f}-{:.{}f})", Mean(), decimals, Least(), decimals, Most(), decimals);
  }

  std::vector<double> values;
};

// Runs for which `value` gives nothing are left out, not counted as zero. Three runs with boss
// fights of 30 s, none and 50 s give a mean of 40 over two values.
template <class Value>
Spread Gather(const std::vector<const RunResult*>& runs, Value value) {
  std::vector<double> values;
  for (const RunResult* run : runs) {
    if (const std::optional<double> measured = value(*run)) values.push_back(*measured);
  }
  return Spread(std::move(values));
}

using Runs = std::vector<const RunResult*>;

// The pointers lead into the rows' own vectors, so the rows must outlive the result and keep their
// runs unchanged.
Runs RunsOf(const std::vector<const Row*>& rows) {
  Runs runs;
  for (const Row* row : rows) {
    for (const RunResult& run : row->runs) runs.push_back(&run);
  }
  return runs;
}

Runs RunsOf(const Row& row) { return RunsOf(std::vector{&row}); }

std::optional<double> FirstLevelUp(const RunResult& run) { return run.firstLevelUp; }
std::optional<double> BossFight(const RunResult& run) { return run.bossFight; }
std::optional<double> Gold(const RunResult& run) { return run.gold; }
// Only a run that lived through the last minute saw its peak.
std::optional<double> Peak(const RunResult& run) {
  return run.lastMinutePeak && run.bossCame ? std::optional<double>(*run.lastMinutePeak) : std::nullopt;
}
// Only a run that lasted to the boss says how many levels a map gives.
std::optional<double> LevelUpsOfWholeRun(const RunResult& run) {
  return run.bossCame ? std::optional<double>(run.levelUps) : std::nullopt;
}

// No runs give 0. The cast keeps the division from being done in integers: 3 wins of 4 give 0.75,
// printed as 75 %.
double WinShare(const Runs& runs) {
  const auto won = std::ranges::count_if(runs, [](const RunResult* run) { return run->won; });
  return runs.empty() ? 0 : static_cast<double>(won) / runs.size();
}

std::string Percent(double share) { return fmt::format("{:.0f} %", 100 * share); }

void PrintRows(std::ostream& out, const std::vector<Row>& rows) {
  out << "| map | start | rank | won | first level-up, s | level-ups (runs that met the boss) "
         "| peak alive in the last minute | boss fight, s | gold a run |\n"
         "|---|---|---|---|---|---|---|---|---|\n";
  for (const Row& row : rows) {
    const Runs runs = RunsOf(row);
    const auto won = std::ranges::count_if(runs, [](const RunResult* run) { return run->won; });
    // The rank is read from the first run, as the runs of a row share their starting gold.
    out << fmt::format("| {} | {} | {} | {} of {} | {} | {} | {} | {} | {:.0f} |\n", EnumName(row.map),
                       StartName(row.start), runs.empty() ? 0 : runs.front()->rank, won, runs.size(),
                       Gather(runs, FirstLevelUp).MeanAndRange(1),
                       Gather(runs, LevelUpsOfWholeRun).MeanAndRange(), Gather(runs, Peak).MeanAndRange(),
                       Gather(runs, BossFight).MeanAndRange(), Gather(runs, Gold).Mean());
  }
}

// Null if that map was not played with that start; otherwise the pointer is into `rows`.
const Row* Find(const std::vector<Row>& rows, WaveType map, Start start) {
  const auto row =
      std::ranges::find_if(rows, [&](const Row& row) { return row.map == map && row.start == start; });
  return row == rows.end() ? nullptr : &*row;
}

struct Check {
  std::string target;
  std::string measured;
  bool met;
};

void CheckWins(const std::vector<Row>& rows, std::vector<Check>& checks) {
  const std::vector<WaveType> maps = EnumMembers<WaveType>();
  // Judges one row by the unrounded share, and adds nothing if the row is missing. So 59.6 %
  // prints as 60 % and still misses a lower limit of 0.6.
  const auto winRate = [&](WaveType map, Start start, std::string target,
                           const std::function<bool(double)>& met) {
    if (const Row* row = Find(rows, map, start)) {
      const double share = WinShare(RunsOf(*row));
      checks.push_back({std::move(target), Percent(share), met(share)});
    }
  };
  // The row is picked by its place in the enum, while the text names the map outright, so
  // reordering WaveType would break the match.
  winRate(maps.front(), Start::newProfile, "GrassLand, new profile: won in 60 to 95 %",
          [](double share) { return share >= 0.6 && share <= 0.95; });
  winRate(maps.front(), Start::standingStill, "GrassLand, standing still: always loses",
          [](double share) { return share == 0; });
  winRate(maps.back(), Start::newProfile, "Egypt, new profile: won in at most 20 %",
          [](double share) { return share <= 0.2; });
  for (const WaveType map : maps) {
    // The first map has no row at an earned rank, so its new profile stands in.
    const Start start = map == maps.front() ? Start::newProfile : Start::ranked;
    winRate(map, start, fmt::format("{} at the earned rank: won in at least 50 %", EnumName(map)),
            [](double share) { return share >= 0.5; });
  }
}

// Over all runs but those standing still.
void CheckRuns(const std::vector<Row>& rows, std::vector<Check>& checks) {
  const std::vector<WaveType> maps = EnumMembers<WaveType>();
  std::vector<const Row*> played;
  for (const Row& row : rows) {
    if (row.start != Start::standingStill) played.push_back(&row);
  }
  const Runs runs = RunsOf(played);
  // The slowest run decides: one first level-up at 21 s misses the target for all.
  if (const Spread first = Gather(runs, FirstLevelUp); !first.Empty()) {
    checks.push_back(
        {"first level-up within 20 s", fmt::format("at most {:.1f} s", first.Most()), first.Most() <= 20});
  }
  // Both ends of the range must hold, so a single run with 11 or 31 level-ups fails it.
  if (const Spread levelUps = Gather(runs, LevelUpsOfWholeRun); !levelUps.Empty()) {
    checks.push_back({"12 to 30 level-ups a run (runs that met the boss)",
                      fmt::format("{:.0f} to {:.0f}", levelUps.Least(), levelUps.Most()),
                      levelUps.Least() >= 12 && levelUps.Most() <= 30});
  }
  // Joins the map's rows from the starts in `played`. The mean decides and the lowest peak is only
  // shown: peaks of 90 and 130 average 110 and pass a limit of 100.
  const auto crowd = [&](WaveType map, int least) {
    std::vector<const Row*> ofMap;
    for (const Row* row : played) {
      if (row->map == map) ofMap.push_back(row);
    }
    if (const Spread peaks = Gather(RunsOf(ofMap), Peak); !peaks.Empty()) {
      checks.push_back({fmt::format("{} peak in the last minute over {} alive", EnumName(map), least),
                        fmt::format("{:.0f} on average, {:.0f} at least", peaks.Mean(), peaks.Least()),
                        peaks.Mean() > least});
    }
  };
  crowd(maps.front(), 100);
  crowd(maps.back(), 300);
  if (const Spread fights = Gather(runs, BossFight); !fights.Empty()) {
    const auto within =
        std::ranges::count_if(fights.values, [](double seconds) { return seconds >= 20 && seconds <= 120; });
    // Met only if no fight falls outside; otherwise the count shows how many were within.
    checks.push_back({"boss fight 20 to 120 s",
                      fmt::format("{:.0f} to {:.0f} s; {} of {} fights within", fights.Least(), fights.Most(),
                                  within, fights.values.size()),
                      within == std::ssize(fights.values)});
  }
}

void CheckWeapons(const std::map<int, std::vector<WeaponDamage>>& weapons, std::vector<Check>& checks) {
  for (const auto& [level, damages] : weapons) {
    if (damages.empty()) continue;
    const auto [weakest, strongest] = std::ranges::minmax_element(damages, {}, &WeaponDamage::perSecond);
    // The floor avoids a division by zero when the weakest did no damage; if another weapon did
    // some, the factor becomes huge and the target fails. With 12 and 30 damage a second the
    // factor is 2.5, which meets it.
    const double factor = strongest->perSecond / std::max(weakest->perSecond, 1e-9);
    checks.push_back(
        {fmt::format("offered weapons at level {}: damage a second within a factor of three", level),
         fmt::format("{:.1f}, from {} to {}", factor, EnumName(weakest->kind), EnumName(strongest->kind)),
         factor <= 3});
  }
}

void PrintWeapons(std::ostream& out, const std::map<int, std::vector<WeaponDamage>>& weapons) {
  out << "| weapon |";
  for (const auto& entry : weapons) out << fmt::format(" level {}, damage a second |", entry.first);
  out << "\n|---|";
  for (size_t column = 0; column < weapons.size(); ++column) out << "---|";
  out << '\n';
  // begin() below needs at least one level.
  if (weapons.empty()) return;
  // The first level's list sets the rows, and the others are read by the same index. Each level
  // must therefore hold the same weapons in the same order; a shorter list makes at() throw.
  for (size_t index = 0; index < weapons.begin()->second.size(); ++index) {
    out << "| " << EnumName(weapons.begin()->second[index].kind) << " |";
    for (const auto& entry : weapons) out << fmt::format(" {:.0f} |", entry.second.at(index).perSecond);
    out << '\n';
  }
}

void PrintChecks(std::ostream& out, const Survey& survey) {
  const std::vector<Row>& rows = survey.rows;
  std::vector<Check> checks;
  CheckWins(rows, checks);
  CheckRuns(rows, checks);
  CheckWeapons(survey.weapons, checks);
  out << "| target | measured | met |\n|---|---|---|\n";
  for (const Check& check : checks) {
    out << fmt::format("| {} | {} | {} |\n", check.target, check.measured, check.met ? "yes" : "**no**");
  }
}

void PrintTroubles(std::ostream& out, const std::vector<Row>& rows) {
  int stalled = 0;
  int errors = 0;
  for (const Row& row : rows) {
    for (const RunResult& run : row.runs) {
      // The flag adds 1 or 0.
      stalled += run.stalled;
      errors += run.errors;
    }
  }
  if (stalled > 0) out << fmt::format("\n{} runs stalled: neither won nor lost in time.\n", stalled);
  if (errors > 0) out << fmt::format("\nThe runs logged {} errors.\n", errors);
}

}  // namespace

void PrintReport(std::ostream& out, const Survey& survey) {
  PrintRows(out, survey.rows);
  out << '\n';
  PrintWeapons(out, survey.weapons);
  out << '\n';
  PrintChecks(out, survey);
  PrintTroubles(out, survey.rows);
}
