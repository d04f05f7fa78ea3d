/*
 * Keeps one world registered in `current` and runs its frames. Step takes time and input first,
 * then queued work and UI events, component hooks, timers, tweens and physics, and destroys last.
 * Background, quitting and failure are flags that Step checks before anything else.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"
#include "engine/time/timer.h"
#include "engine/time/tween_player.h"
#include "engine/widgets/ui_events.h"

namespace {
World* current = nullptr;
}

World::World(Devices devices, WorldOptions options) : options(options), devices(std::move(devices)) {
  if (current) throw std::logic_error("There is a world already");
  current = this;
  Random() = RandomSource(options.seed);
}

World::~World() {
  // Components are torn down while `current` and the WorldLocal managers still exist, since their
  // hooks may reach for both.
  TheScene().DestroyAll();
  WorldLocalSlot::ClearAll();
  current = nullptr;
}

World& TheWorld() {
  if (!current) throw std::logic_error("There is no world");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::Step(float seconds) {
  if (inBackground || hasQuit || failure) return;
  Scene& scene = TheScene();
  auto& routines = TheRoutineScheduler();

  TheTime().Advance(seconds);
  TheInput().Advance(*devices.input);
  TheMainThreadQueue().Drain();
  TheUIEvents().Dispatch();

  // Waiting components join the lists here, before the Frame pass, so one that starts now can have
  // its first Frame in the same step.
  scene.RunStarted();
  scene.RunFrame();
  routines.ResumeDue();

  TheTimers().Advance();
  TheTweenPlayer().Advance();

  if (Time::Scale() > 0) ThePhysics().Step();

  scene.RunLateFrame();
  routines.ResumeAtEndOfFrame();
  scene.DestroyDoomed();
}

void World::SetInBackground(bool background) {
  if (inBackground == background || hasQuit || failure) return;
  inBackground = background;
  TheScene().NotifyPaused(background);
}

void World::Quit() {
  // The exchange comes first, so the flag is set even after a failure, and a hook that calls Quit
  // again returns at once.
  if (std::exchange(hasQuit, true) || failure) return;
  TheScene().NotifyQuitting();
}

void World::Fail(std::string message) {
  if (!failure) failure = std::move(message);
}

const Devices& TheDevices() { return TheWorld().devices; }
