/*
 * Declares the real clock, and a system device that adds the desktop's answers to those about the
 * process.
 */
#pragma once

#include "engine/devices/clock.h"
#include "platform/common/process.h"

class DesktopWindow;

class SystemClock final : public Clock {
 public:
  int64_t UnixMilliseconds() const override;
  int ZoneOffsetAt(int64_t unixSeconds) const override;
};

class DesktopSystem final : public ProcessInfo {
 public:
  explicit DesktopSystem(DesktopWindow& window) : window(window) {}

  std::string Locale() const override;
  DeviceDetails Details() const override;
  bool HandOver(const std::string& address) override;
  void ToggleFullScreen() override;

 private:
  /* Borrowed: the window must outlive this object, as DesktopPlatform's order of members ensures. */
  DesktopWindow& window;
};
