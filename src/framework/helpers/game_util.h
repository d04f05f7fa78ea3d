#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "framework/helpers/date_time.h"

class Object;

// Clock texts, time stamps in Unix seconds, calendar days and the size of the UI.
class GameUtil {
 public:
  // "01:05", or "01:00:05" from an hour on. A negative count reads as 0.
  static std::string sec_to_hms(int totalSeconds);

  static int64_t GetCurrentTimestamp();
  static int64_t GetTimestampFromDateTime(const DateTime& dateTime) { return dateTime.UnixSeconds(); }
  static DateTime GetDateTimeFromTimestamp(int64_t timestamp) { return DateTime::FromUnixSeconds(timestamp); }
  static DateTime ParseToDateTime(std::string_view str, const DateTime& defaultDate);
  // Whether d2 falls on a later calendar day than d1.
  static bool IsOverDays(const DateTime& d1, const DateTime& d2) { return d2.DayNumber() > d1.DayNumber(); }

  // The window manager's canvas size, or the screen's in pixels while there is no manager.
  static Vec2 GetUICanvasSize();
  // How the window manager makes itself known, without the framework depending on it.
  static void ProvideUICanvasSize(const Object& manager, std::function<Vec2()> size);

  // Whether the screen has a notch to keep clear of.
  static bool IsiPhoneX_New() { return false; }
};
