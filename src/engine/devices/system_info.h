#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"

NAMED_ENUM(PlatformKind, Desktop, Android, IOS);

struct DeviceDetails {
  PlatformKind platform = PlatformKind::Desktop;
  std::string operatingSystem;
  std::string model;
  std::string processor;
  int processorCount = 1;
  int memoryMegabytes = 0;
  float dotsPerInch = 96;
  int refreshRate = 60;
  std::string installerName;  // the store that the game came from, if any
  std::string name;
  std::string graphicsName;
  std::string graphicsVendor;
  std::string graphicsInterface;
};

// In bytes.
struct HeapUse {
  int64_t reserved = 0;
  int64_t used = 0;
};

// Questions to the operating system, and the few things it is asked to do.
class SystemInfo {
 public:
  virtual ~SystemInfo() = default;

  // A locale such as "en", "pt_BR" or "zh_TW"; empty when the user has none.
  virtual std::string Locale() const = 0;
  virtual DeviceDetails Details() const = 0;
  virtual int64_t ResidentBytes() const = 0;
  virtual HeapUse Heap() const = 0;
  // Gives the heap's unused memory back to the system.
  virtual void TrimHeap() = 0;
  // Opens an https or mailto address, and refuses any other.
  bool OpenAddress(const std::string& address);
  virtual void ToggleFullScreen() {}

 private:
  // Gives the address to the user's own application, never through a shell.
  virtual bool HandOver(const std::string& address) = 0;
};

// Such as "1.0.0".
std::string ApplicationVersion();
