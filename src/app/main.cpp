#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "app/frame_pacer.h"
#include "app/options.h"
#include "data/profile/game_save_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/errors.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "platform/common/large_pages.h"
#include "platform/desktop/desktop_platform.h"

namespace {

static_assert(kFrameSeconds == 1.0f / FramePacer::kFramesPerSecond);

FramePacer::Moment Now() { return std::chrono::steady_clock::now(); }

// One line on standard error: what the player needs to know while the game's log is off.
void Say(std::string_view sentence) { fmt::print(stderr, "outnumbered: {}\n", sentence); }

void Boot(const Options& options) {
  TheScene().Load("Scenes/Start");
  if (options.console) Ref<Node>(LoadResource<Node>("Scenes/Console"))->Clone().MakePersistent();
}

// A picture that would look like the one on screen is not drawn again, so an idle menu costs little.
void ShowPicture(DesktopPlatform& platform) {
  if (TheRenderer().DrawFrame(platform.NeedsRepaint())) platform.Present();
}

void RunUntilQuit(World& world, DesktopPlatform& platform) {
  FramePacer pacer(Now());
  while (!world.HasQuit() && !world.Failure()) {
    // Waiting for the display is not enough: some drivers never do.
    std::this_thread::sleep_until(pacer.NextPicture(world.targetFrameRate));
    platform.HandleEvents();
    if (platform.WantsToQuit()) return world.Quit();

    world.SetInBackground(platform.IsInBackground());
    if (world.IsInBackground()) {
      if (platform.NeedsRepaint()) ShowPicture(platform);
      platform.WaitForEvents();
      pacer = FramePacer(Now());
    } else {
      for (int frames = pacer.TakeFrames(Now()); frames > 0; --frames) world.Step();
      ShowPicture(platform);
    }
  }
}

void Play(const Options& options) {
  DesktopPlatform platform(options.windowSize, options.dataFolder);
  World world(platform.AsDevices(), {.seed = std::random_device()(), .screenSize = platform.ScreenSize()});
  GameSaveController::SaveFailed().Add(Say);
  Boot(options);
  RunUntilQuit(world, platform);
  if (world.Failure()) throw FatalError(*world.Failure());
}

}  // namespace

int main(int argc, char** argv) {
  PutHeapOnLargePages();
  const Options options = ParseOptions(argc, argv);
  if (options.exitStatus) return *options.exitStatus;

  try {
    Play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Say(error.what());
    ShowErrorDialog(error.what());
    return EXIT_FAILURE;
  }
}
