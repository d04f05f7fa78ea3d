// Kills a process again and again while it saves the profile, and checks after each kill that the stored
// profile is whole: the last one saved, or the one that was being saved.
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "data/profile/profile_json.h"
#include "platform/common/file_store.h"
#include "platform/common/temporary_folder.h"

namespace {

constexpr std::string_view kKey = "GameData";

// A profile of the real size, told apart by its gold.
std::string ProfileText(int gold) {
  GameData data;
  data.FixedNewRecord();
  data.gold = gold;
  data.oneTimeEvent = {"s_user_start_game", "s_user_1min", "s_user_5min"};
  return ProfileToJson(data);
}

// Saves the profiles from `first` on until it is killed, and after each one writes its gold to `told`.
[[noreturn]] void SaveForever(const std::string& folder, int first, int told) {
  FileStore store(folder);
  for (int gold = first;; ++gold) {
    if (!store.Write(kKey, ProfileText(gold))) _exit(2);
    if (write(told, &gold, sizeof gold) != sizeof gold) _exit(3);
  }
}

struct Round {
  int lastTold;  // -1 when none was
  std::optional<int> stored;
};

// Starts a saver and kills it after `microseconds`.
Round KillWhileSaving(const std::string& folder, int first, int microseconds) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  const pid_t saver = fork();
  if (saver < 0) throw std::runtime_error("no fork");
  if (saver == 0) {
    close(pipeEnds[0]);
    SaveForever(folder, first, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  usleep(microseconds);
  kill(saver, SIGKILL);
  int status = 0;
  waitpid(saver, &status, 0);
  if (!WIFSIGNALED(status)) throw std::runtime_error(fmt::format("the saver stopped by itself: {}", status));

  Round round{.lastTold = -1};
  for (int gold = 0; read(pipeEnds[0], &gold, sizeof gold) == sizeof gold;) round.lastTold = gold;
  close(pipeEnds[0]);

  const std::optional<std::string> text = FileStore(folder).Read(kKey);
  if (text) {
    try {
      round.stored = ProfileFromJson(*text).gold;
      if (*text != ProfileText(*round.stored)) round.stored.reset();
    } catch (const ProfileError&) {
    }
  }
  return round;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 500;
  const TemporaryFolder folder;
  std::mt19937 random(rounds);
  if (!FileStore(folder.Path()).Write(kKey, ProfileText(0))) return EXIT_FAILURE;

  int saved = 0;
  int killedAfterTheLast = 0;
  for (int round = 1; round <= rounds; ++round) {
    const int before = saved;
    // Mostly within the first saves, where a process killed on its first save has the most to lose.
    const int microseconds = static_cast<int>(random() % (round % 4 == 0 ? 20'000 : 2'000));
    const Round result = KillWhileSaving(folder.Path(), before + 1, microseconds);
    const int last = std::max(before, result.lastTold);
    if (!result.stored || (*result.stored != last && *result.stored != last + 1)) {
      fmt::print("round {}: after {} the stored profile is {}\n", round, last,
                 result.stored ? fmt::format("that of {}", *result.stored) : "broken");
      fmt::print("0 passed, 1 failed\n");
      return EXIT_FAILURE;
    }
    killedAfterTheLast += *result.stored == last + 1;
    saved = *result.stored;
  }
  fmt::print(
      "{} kills in {} saves: each left a whole profile, {} of them the one being saved when reported\n",
      rounds, saved, killedAfterTheLast);
  fmt::print("{} passed, 0 failed\n", rounds);
  return EXIT_SUCCESS;
}
