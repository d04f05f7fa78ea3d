#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "platform/common/data_folder_lock.h"
#include "platform/common/temporary_folder.h"
#include "platform/headless/headless_platform.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/session/hands.h"
#include "playtest/session/playtest_error.h"
#include "playtest/session/scripted_services.h"

class OffscreenDevice;

struct SessionOptions {
  uint64_t seed = 1;
  std::string dataFolder;   // a temporary one when empty
  std::string assetFolder;  // the one beside the program when empty
  std::string locale = "en";
  Vec2 screenSize{540, 960};
  int64_t clock = VirtualClock::kDefaultStart;
  bool showsLog = false;
};

// The real game on the headless platform, booted to its main menu and stepped as fast as the machine goes.
// There is one at a time. A game that fails for good makes any step throw a PlaytestError.
class Session {
 public:
  explicit Session(SessionOptions options = {});
  ~Session();

  // Both as a player would, so the profile is saved.
  void Quit();
  void Restart();

  // One frame: the player's moves, then the game's.
  void Step();
  void MakeMoves();
  void StepWorld();

  // Seconds are unscaled. The second answers false when they run out first.
  void Wait(double seconds);
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

  // Takes the two frames of a press and a release. Points are pixels from the bottom left.
  void Tap(Vec2 point);
  void SetAutopilot(bool on);
  void SetInBackground(bool background) { world->SetInBackground(background); }
  void MoveCalendar(int64_t seconds) { platform.clock.start += seconds; }
  void SaveShot(const std::string& pngPath);

  // Since the session began, restarts included.
  int Errors() const { return errors; }
  int Exceptions() const { return exceptions; }
  const std::string& FirstException() const { return firstException; }

 private:
  void Boot();
  const std::string& DataFolder() const {
    return options.dataFolder.empty() ? scratch.Path() : options.dataFolder;
  }

  const SessionOptions options;
  TemporaryFolder scratch;
  // A game that a player left open on the folder keeps it, as it would keep a second game off.
  DataFolderLock dataFolderLock;
  HeadlessPlatform platform;

 public:
  Hands hands{platform.input};
  AdBehaviour ads = AdBehaviour::complete;
  std::vector<std::string> events;  // that the analytics service has received since the last boot
  std::string lookedAt;             // the target of the last look

 private:
  int errors = 0;
  int exceptions = 0;
  std::string firstException;
  int framesInBackground = 0;
  std::optional<Autopilot> autopilot;
  bool booting = false;                     // a player waits for the menu before touching anything
  std::unique_ptr<OffscreenDevice> screen;  // made for the first shot
  std::optional<World> world;
};

int64_t FramesIn(double seconds);
