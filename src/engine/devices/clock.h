#pragma once

#include <cstdint>

// The calendar clock, which the user may set forward or back. Game time is in time/time.h.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual int64_t UnixMilliseconds() const = 0;
  // What the local time zone adds to that moment, in seconds.
  virtual int ZoneOffsetAt(int64_t unixSeconds) const = 0;

  int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
};
