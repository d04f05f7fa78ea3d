// What the engine needs of the machine. `platform/` implements it twice: for the desktop and headless.
#pragma once

#include <string>

class Clock;
class GraphicsDevice;
class InputDevice;
class KeyValueStore;
class SoundDevice;
class SystemInfo;

struct Devices {
  Clock* clock = nullptr;
  KeyValueStore* store = nullptr;
  SystemInfo* system = nullptr;
  InputDevice* input = nullptr;
  GraphicsDevice* graphics = nullptr;
  SoundDevice* sound = nullptr;
  std::string assetFolder;
  std::string dataFolder;
};

// Those of the running world.
const Devices& TheDevices();
