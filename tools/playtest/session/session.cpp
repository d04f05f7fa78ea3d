/*
 * Boots the game on headless devices and drives it frame by frame. Wait, RunUntil and Tap all go
 * through Step, so a failure of the world comes out of any of them as a throw. Quit takes the
 * world down and Boot puts a new one on the same platform; the error counts live on across a
 * restart, while events, hands and the shot device start afresh.
 */
#include "playtest/session/session.h"

#include <iostream>

#include "battle/startup/game_main.h"
#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "engine/graphics/renderer.h"
#include "platform/common/process.h"
#include "platform/gl/offscreen_device.h"
#include "services/providers.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kMostBootSeconds = 30;

// FramesIn counts in these frames, so a different engine step would make every wait too long or
// too short.
static_assert(kFrameSeconds == 1.0f / kFramesPerSecond);

}  // namespace

int64_t FramesIn(double seconds) {
  // Part of a frame counts as a whole one: 0.51 seconds are 30.6 frames, so 31. The tolerance
  // comes off first, lest a rounding error turn 30 frames into 31.
  return static_cast<int64_t>(std::ceil((seconds - Time::kTolerance) * kFramesPerSecond));
}

// Members are built in the order of their declaration: the scratch folder, whose path DataFolder
// may return, then the lock, then the platform. So the folder is locked before the platform gets
// it.
Session::Session(SessionOptions sessionOptions)
    : options(std::move(sessionOptions)),
      dataFolderLock(DataFolder()),
      platform(options.assetFolder.empty() ? AssetFolderBesideProgram() : options.assetFolder, DataFolder()) {
  platform.store.RemoveDrafts();
  platform.system.locale = options.locale;
  platform.clock.start = options.clock;
  Boot();
}

// Defined here because the unique_ptr needs the complete OffscreenDevice to delete it.
Session::~Session() = default;

void Session::Boot() {
  world.emplace(platform.AsDevices(), WorldOptions{.seed = options.seed, .screenSize = options.screenSize});
  Log::SetOutputEnabled(false);
  Log::ForceOutput(options.showsLog);
  Log::OnLine().Add([this](LogLevel level, std::string_view text, std::string_view) {
    if (level == LogLevel::Error || level == LogLevel::Assertion) ++errors;
    // Only the first exception's text is kept, even across restarts.
    if (level == LogLevel::Exception && exceptions++ == 0) firstException = text;
  });
  // As the game says it, whether the log is shown or not.
  GameSaveController::SaveFailed().Add(
      [](std::string_view sentence) { std::cerr << "playtest: " << sentence << '\n'; });
  // Both are in place before the start scene loads. They refer to this session's `ads` and
  // `events`, so they see later changes of either.
  TheProviders().ads = std::make_unique<ScriptedAdNetwork>(ads);
  TheProviders().analytics = std::make_unique<ListedAnalytics>(events);

  TheScene().Load("Scenes/Start");
  booting = true;
  const bool booted = RunUntil([] { return !GameMain::Instance()->LoadingBG->IsActive(); }, kMostBootSeconds);
  booting = false;
  if (!booted) throw PlaytestError("the game did not reach its menu. " + firstException);
}

void Session::Quit() {
  if (!world) return;
  world->Quit();
  // Copied, since the world that holds it is destroyed before the throw. Throwing last leaves the
  // session without a world even when the game failed.
  const std::optional<std::string> failure = world->Failure();
  // The next world's calendar goes on from this moment instead of returning to the first start.
  platform.clock.start = platform.clock.UnixSeconds();
  world.reset();
  if (failure) throw PlaytestError(*failure);
}

void Session::Restart() {
  Quit();
  screen.reset();
  events.clear();
  hands.Forget();
  if (autopilot) autopilot.emplace();
  Boot();
}

void Session::Step() {
  MakeMoves();
  StepWorld();
}

void Session::MakeMoves() {
  if (world->IsInBackground()) return;
  if (autopilot && !booting) autopilot->Play(hands);
  hands.Move();
}

// Sixty background frames make one second of calendar. The count is not reset between stays, so 30
// frames now and 30 later also add up to one.
void Session::StepWorld() {
  // The world stands still there, but the calendar does not.
  if (world->IsInBackground() && ++framesInBackground % kFramesPerSecond == 0) MoveCalendar(1);
  world->Step();
  if (world->Failure()) throw PlaytestError(*world->Failure());
}

void Session::Wait(double seconds) {
  for (int64_t frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last. With zero seconds it
  // is tested once and no frame runs.
  for (int64_t frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Session::Tap(Vec2 point) {
  // In the background no finger is pushed, but the two frames still pass.
  if (!world->IsInBackground()) hands.Tap(point);
  Step();
  Step();
}

void Session::SetAutopilot(bool on) {
  if (on == autopilot.has_value()) return;
  autopilot = on ? std::optional(Autopilot()) : std::nullopt;
  // Otherwise the direction last steered would stay in force after the change of driver.
  hands.Steer({0, 0});
}

void Session::SaveShot(const std::string& pngPath) {
  if (!screen) {
    screen = std::make_unique<OffscreenDevice>(options.screenSize.x, options.screenSize.y);
    screen->ShowArtDrawnFor(GlDevice::kGameArtPicture);  // as the game's window does
  }
  // Draws the world as it stands, without a step, so a shot does not advance the game.
  screen->Capture(TheRenderer().BuildDrawList()).SavePng(pngPath);
}
