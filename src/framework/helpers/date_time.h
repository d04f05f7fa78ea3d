#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A date and time as the device's calendar shows it.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  static DateTime Now();
  // Moments outside the years 1 to 9999 are clamped to them.
  static DateTime FromUnixSeconds(int64_t unixSeconds);
  // Reads what ToString writes. The time may be left out, and '/' may stand for '-' and 'T' for ' '.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t UnixSeconds() const;
  // Calendar days since 1 January 1970.
  int DayNumber() const;
  // "2026-06-01 12:00:00"
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;
};
