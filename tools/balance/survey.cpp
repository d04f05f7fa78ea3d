/*
 * Gathers the figures for the report by starting this program many times over, one child for each
 * run or weapon level, and reading JSON from its standard output. Play turns rows into command
 * lines and puts the answers back in the same order; AskChildren shares the commands out among
 * worker threads. The maps are first played with a new profile, all in one batch, then one by one
 * with the gold that the earlier maps would have brought, since each of these rows depends on
 * results before it.
 */
#include "balance/survey.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "data/profile/game_data.h"

namespace {

// Quoted for the shell, which starts the child.
std::string Quoted(const std::string& word) {
  // Single quotes keep the shell from reading anything inside. A quote in the word closes the
  // string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

Json AskChild(const std::vector<std::string>& words) {
  std::string command;
  for (const std::string& word : words) command += Quoted(word) + " ";
  FILE* child = popen(command.c_str(), "r");
  if (!child) throw std::runtime_error("cannot start " + words.front());
  std::string output;
  char buffer[4096];
  while (const size_t read = fread(buffer, 1, sizeof buffer, child)) output.append(buffer, read);
  // The output is read to its end before this wait, as a child blocked on a full pipe would not
  // exit. A failing exit code throws even if there was output.
  if (pclose(child) != 0) throw std::runtime_error("this failed: " + command);
  return Json::parse(output);
}

// Each command line's answer, a few at a time.
std::vector<Json> AskChildren(const SurveyOptions& options,
                              const std::vector<std::vector<std::string>>& commands) {
  // Sized up front, so each worker writes to a slot of its own and needs no lock.
  std::vector<Json> answers(commands.size());
  std::atomic<size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto work = [&] {
    for (size_t index; (index = next++) < commands.size();) {
      // An exception that left the thread would end the whole program, so the first is kept for
      // after the join. The remaining commands still run.
      try {
        answers[index] = AskChild(commands[index]);
      } catch (...) {
        const std::scoped_lock lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  {
    // The block's end joins the workers, so the answers and the failure are read only when no
    // thread can write them.
    std::vector<std::jthread> workers;
    for (int job = 0; job < std::max(options.jobs, 1); ++job) workers.emplace_back(work);
  }
  if (failure) std::rethrow_exception(failure);
  return answers;
}

// Fills the rows' runs, all seeds of all rows at once.
void Play(const SurveyOptions& options, std::vector<Row*> rows) {
  std::vector<std::vector<std::string>> commands;
  for (const Row* row : rows) {
    std::cerr << fmt::format("{}, {}: {} runs\n", EnumName(row->map), StartName(row->start), options.seeds);
    for (int seed = 0; seed < options.seeds; ++seed) {
      const RunPlan plan{.map = row->map,
                         .gold = row->gold,
                         .standsStill = row->start == Start::standingStill,
                         .seed = options.firstSeed + seed};
      commands.push_back(RunArguments(options, plan));
    }
  }
  const std::vector<Json> results = AskChildren(options, commands);
  // Answers come in the order of the commands, which the loops above build row by row: with 3
  // seeds, answers 0 to 2 belong to the first row and 3 to 5 to the second.
  auto result = results.begin();
  for (Row* row : rows) {
    for (int seed = 0; seed < options.seeds; ++seed) row->runs.push_back(RunResultFrom(*result++));
  }
}

double MeanGold(const Row& row) {
  const int total = std::accumulate(row.runs.begin(), row.runs.end(), 0,
                                    [](int sum, const RunResult& run) { return sum + run.gold; });
  return row.runs.empty() ? 0 : static_cast<double>(total) / row.runs.size();
}

std::map<int, std::vector<WeaponDamage>> MeasureOfferedWeapons(const SurveyOptions& options) {
  std::cerr << fmt::format("the offered weapons at levels {} and {}\n", kWeaponLevels[0], kWeaponLevels[1]);
  std::vector<std::vector<std::string>> commands;
  for (const int level : kWeaponLevels) {
    commands.push_back({options.program, "--weapons", std::to_string(level)});
    if (!options.assetFolder.empty())
      commands.back().insert(commands.back().end(), {"--assets", options.assetFolder});
  }
  const std::vector<Json> answers = AskChildren(options, commands);
  std::map<int, std::vector<WeaponDamage>> damages;
  for (size_t index = 0; index < answers.size(); ++index) {
    damages[kWeaponLevels[index]] = WeaponDamagesFrom(answers[index]);
  }
  return damages;
}

std::vector<Row> PlayMaps(const SurveyOptions& options) {
  const std::vector<WaveType> maps = EnumMembers<WaveType>();
  std::vector<Row> rows;
  // Pointers to rows are held while more are added, so the vector must not reallocate. Three maps
  // need 3 + 1 + 2 = 6 places and reserve 7.
  rows.reserve(2 * maps.size() + 1);
  for (const WaveType map : maps) rows.push_back({.map = map});
  rows.push_back({.map = maps.front(), .start = Start::standingStill});
  std::vector<Row*> firstRound;
  for (Row& row : rows) firstRound.push_back(&row);
  Play(options, firstRound);

  // A player who reaches a map has played the earlier ones a few times each, at the rank of the time, and
  // put all the gold into rank. The first map is played with a new profile.
  double earned = 0;
  const Row* earlier = &rows.front();
  for (size_t map = 1; map < maps.size(); ++map) {
    // Adds up over the earlier maps: mean gold of 100 and then 150 gives the third map 250 times
    // the runs on each, plus the starting gold.
    earned += kRunsOnEachEarlierMap * MeanGold(*earlier);
    Row& row = rows.emplace_back(Row{.map = maps[map],
                                     .start = Start::ranked,
                                     .gold = GameData::kStartGold + static_cast<int>(std::lround(earned))});
    Play(options, {&row});
    earlier = &row;
  }
  return rows;
}

}  // namespace

Survey Survey::Measure(const SurveyOptions& options) {
  Survey survey;
  survey.rows = PlayMaps(options);
  survey.weapons = MeasureOfferedWeapons(options);
  return survey;
}

std::string_view StartName(Start start) {
  switch (start) {
    case Start::newProfile:
      return "new profile";
    case Start::ranked:
      return "earned rank";
    case Start::standingStill:
      return "new profile, standing still";
  }
  return "";
}

// These words must match the options that main parses. Tracing is not passed on.
std::vector<std::string> RunArguments(const SurveyOptions& options, const RunPlan& plan) {
  std::vector<std::string> words = {options.program, "--play", std::string(EnumName(plan.map)), "--seed",
                                    std::to_string(plan.seed)};
  if (plan.gold) words.insert(words.end(), {"--gold", std::to_string(*plan.gold)});
  if (plan.standsStill) words.emplace_back("--still");
  if (!options.assetFolder.empty()) words.insert(words.end(), {"--assets", options.assetFolder});
  return words;
}
