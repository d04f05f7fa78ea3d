#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/devices/devices.h"

inline constexpr float kFrameSeconds = 1.0f / 60;

struct WorldOptions {
  uint64_t seed = 1;
  Vec2 screenSize{540, 960};  // logical pixels; fixed for the world's life
};

// Owns everything that runs: the scene, time, physics and all that is WorldLocal. There is one world at
// a time, and the same seed, clock and input give the same run.
class World {
 public:
  explicit World(Devices devices, WorldOptions options = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static bool Exists();

  // One frame, up to the drawing. Does nothing in the background, after Quit or after a fatal error.
  void Step(float seconds = kFrameSeconds);

  void SetInBackground(bool background);
  bool IsInBackground() const { return inBackground; }

  // Tells every component, once, that the application is about to end.
  void Quit();
  bool HasQuit() const { return hasQuit; }

  // Stops the world for good; no component hears of a pause or of quitting afterwards.
  void Fail(std::string message);
  const std::optional<std::string>& Failure() const { return failure; }

  const WorldOptions options;
  const Devices devices;
  // The most pictures a second that the application should draw.
  int targetFrameRate = 60;

 private:
  bool inBackground = false;
  bool hasQuit = false;
  std::optional<std::string> failure;
};

// The world that exists; throws std::logic_error when there is none.
World& TheWorld();

inline Vec2 ScreenSize() { return TheWorld().options.screenSize; }
