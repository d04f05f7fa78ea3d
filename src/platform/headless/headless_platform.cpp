/*
 * Supplies devices that run from queued events, settable values and the world's time. AsDevices
 * hands out pointers to the platform's own members, so the platform must outlive whatever uses
 * them.
 */
#include "platform/headless/headless_platform.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/time/time.h"

int64_t VirtualClock::UnixMilliseconds() const {
  // Without a world the clock stands at `start`; 1.5 seconds into one it reads 1500 milliseconds
  // more.
  return start * 1000 + (World::Exists() ? std::llround(Time::RealNow() * 1000) : 0);
}

std::optional<InputEvent> ScriptedInput::Poll() {
  if (events.empty()) return std::nullopt;
  const InputEvent oldest = events.front();
  events.pop_front();
  return oldest;
}

bool HeadlessSystem::HandOver(const std::string& address) {
  openedAddresses.push_back(address);
  return true;
}

HeadlessPlatform::HeadlessPlatform(std::string assetFolder, const std::string& dataFolder)
    : assetFolder(std::move(assetFolder)), dataFolder(dataFolder), store(dataFolder) {}

Devices HeadlessPlatform::AsDevices() {
  return {.clock = &clock,
          .store = &store,
          .system = &system,
          .input = &input,
          .graphics = &graphics,
          .sound = &sound,
          .assetFolder = assetFolder,
          .dataFolder = dataFolder};
}
