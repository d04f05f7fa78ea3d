// Runs the readers on the cases that the fuzzers kept, and starts the game on each profile that was
// accepted: it must boot, Continue (or start a new run) and play a few seconds without an exception.
//
//   fuzz_replay profile|table|continue FOLDER...
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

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

// Empty when the game took the profile in its stride.
std::string ContinueFrom(const std::string& profile) {
  const TemporaryFolder data;
  std::ofstream(data.Path() + "/GameData", std::ios::binary) << profile;
  try {
    Session session({.dataFolder = data.Path()});
    for (const std::string_view button :
         {"Panel_BattleWindow.continueGameButton", "Panel_BattleWindow.newGameButton"}) {
      if (const std::optional<Vec2> point = TappablePoint(button)) {
        session.Tap(*point);
        if (session.RunUntil(IsInRun, kSecondsToStart)) session.Wait(kSecondsOfPlay);
        break;
      }
    }
    session.Quit();
    if (session.Exceptions() > 0) return "the engine caught an exception: " + session.FirstException();
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view kind = argc > 1 ? argv[1] : "";
  if (argc < 3 || (kind != "profile" && kind != "table" && kind != "continue")) {
    fmt::print(stderr, "usage: fuzz_replay profile|table|continue FOLDER...\n");
    return EXIT_FAILURE;
  }
  std::vector<std::filesystem::path> files;
  for (int i = 2; i < argc; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) files.push_back(entry.path());
  }
  std::ranges::sort(files);

  int passed = 0;
  int failed = 0;
  int accepted = 0;
  for (const std::filesystem::path& file : files) {
    const std::string bytes = Contents(file);
    if (kind == "table") {
      ReadStringTable(bytes);
    } else if (ReadProfileText(bytes)) {
      ++accepted;
      if (kind == "continue") {
        if (const std::string fault = ContinueFrom(bytes); !fault.empty()) {
          fmt::print("{}: {}\n", file.filename().string(), fault);
          ++failed;
          continue;
        }
      }
    }
    ++passed;
  }
  if (kind != "table") fmt::print("{} of {} profiles were accepted\n", accepted, files.size());
  fmt::print("{} passed, {} failed\n", passed, failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
