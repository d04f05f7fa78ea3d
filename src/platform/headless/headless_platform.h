#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/devices/clock.h"
#include "engine/devices/devices.h"
#include "engine/devices/input_device.h"
#include "engine/graphics/graphics_device.h"
#include "platform/common/file_store.h"
#include "platform/common/process.h"
#include "platform/headless/silent_sound_device.h"

// A calendar that moves with the world's frames and when it is told to.
class VirtualClock : public Clock {
 public:
  static constexpr int64_t kDefaultStart = 1'780'315'200;  // noon on 1 June 2026

  int64_t UnixMilliseconds() const override;
  int ZoneOffsetAt(int64_t) const override { return zoneOffset; }

  int64_t start = kDefaultStart;  // Unix seconds at the world's first frame; change it to jump
  int zoneOffset = 0;
};

class ScriptedInput : public InputDevice {
 public:
  void Push(const InputEvent& event) { events.push_back(event); }
  std::optional<InputEvent> Poll() override;

 private:
  std::deque<InputEvent> events;
};

class HeadlessSystem : public ProcessInfo {
 public:
  std::string Locale() const override { return locale; }
  DeviceDetails Details() const override { return details; }
  bool HandOver(const std::string& address) override;

  std::string locale = "en";
  DeviceDetails details{.operatingSystem = "Headless", .model = "Headless"};
  std::vector<std::string> openedAddresses;
};

// The machine as tests and tools see it: no window, no sound and a virtual clock.
class HeadlessPlatform {
 public:
  HeadlessPlatform(std::string assetFolder, const std::string& dataFolder);

  Devices AsDevices();

  const std::string assetFolder;
  const std::string dataFolder;
  VirtualClock clock;
  ScriptedInput input;
  HeadlessSystem system;
  NullGraphicsDevice graphics;
  FileStore store;
  SilentSoundDevice sound;
};
