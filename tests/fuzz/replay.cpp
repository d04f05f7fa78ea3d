// Runs the readers on the cases that the fuzzers kept, and starts the game on each profile that was
// accepted: it must boot, Continue (or start a new run) and play a few seconds without an exception.
//
//   fuzz_replay profile|table|continue [--at-most N] FOLDER...
//
// With --at-most the game starts on no more than N of the accepted profiles, spread evenly over them.
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "inputs.h"
#include "playtest/session/session.h"
#include "playtest/stress/reach.h"

namespace {

constexpr double kSecondsToStart = 10;
constexpr double kSecondsOfPlay = 5;

std::string Contents(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::stringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

struct Starts {
  int continued = 0;
  int renewed = 0;
  int neither = 0;  // say, for want of energy or of an unlocked map
};

// Empty when the game took the profile in its stride.
std::string ContinueFrom(const std::string& profile, Starts& starts) {
  const TemporaryFolder data;
  std::ofstream(data.Path() + "/GameData", std::ios::binary) << profile;
  try {
    Session session({.dataFolder = data.Path()});
    const auto start = [&](std::string_view button, int& count) {
      const std::optional<Vec2> point = TappablePoint(button);
      if (!point) return false;
      session.Tap(*point);
      if (!session.RunUntil(IsInRun, kSecondsToStart)) return false;
      ++count;
      session.Wait(kSecondsOfPlay);
      return true;
    };
    if (!start("Panel_BattleWindow.continueGameButton", starts.continued) &&
        !start("Panel_BattleWindow.newGameButton", starts.renewed))
      ++starts.neither;
    session.Quit();
    Log::SetOutputEnabled(false);
    if (session.Exceptions() > 0) return "the engine caught an exception: " + session.FirstException();
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view kind = argc > 1 ? argv[1] : "";
  int first = 2;
  size_t atMost = SIZE_MAX;
  if (argc > 3 && argv[2] == std::string_view("--at-most")) {
    atMost = std::max(1, std::atoi(argv[3]));
    first = 4;
  }
  if (argc <= first || (kind != "profile" && kind != "table" && kind != "continue")) {
    fmt::print(stderr, "usage: fuzz_replay profile|table|continue [--at-most N] FOLDER...\n");
    return EXIT_FAILURE;
  }
  Log::SetOutputEnabled(false);  // the repairs' warnings, by the hundred
  std::vector<std::filesystem::path> files;
  for (int i = first; i < argc; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) files.push_back(entry.path());
  }
  std::ranges::sort(files);

  // A reader that fails stops the program.
  std::vector<std::filesystem::path> accepted;
  for (const std::filesystem::path& file : files) {
    const std::string bytes = Contents(file);
    if (kind == "table") {
      ReadStringTable(bytes);
    } else if (ReadProfileText(bytes)) {
      accepted.push_back(file);
    }
  }

  int failed = 0;
  Starts starts;
  const size_t stride = accepted.size() <= atMost ? 1 : (accepted.size() + atMost - 1) / atMost;
  for (size_t i = 0; kind == "continue" && i < accepted.size(); i += stride) {
    if (const std::string fault = ContinueFrom(Contents(accepted[i]), starts); !fault.empty()) {
      fmt::print("{}: {}\n", accepted[i].filename().string(), fault);
      ++failed;
    }
  }
  if (kind == "continue") {
    fmt::print("the game continued {} runs and began {} anew; {} times neither could begin\n",
               starts.continued, starts.renewed, starts.neither);
  }
  if (kind != "table") fmt::print("{} of {} profiles were accepted\n", accepted.size(), files.size());
  fmt::print("{} passed, {} failed\n", std::ssize(files) - failed, failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
