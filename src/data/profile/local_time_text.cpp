#include "data/profile/local_time_text.h"

#include <ctime>

#include "engine/devices/clock.h"
#include "engine/devices/devices.h"

namespace {

constexpr char kFormat[] = "%Y-%m-%d %H:%M:%S";

// The C library is only asked about UTC, since the time zone is the clock's business.
std::string Format(time_t localSeconds) {
  std::tm parts{};
  gmtime_r(&localSeconds, &parts);
  char text[32];
  return {text, std::strftime(text, sizeof text, kFormat, &parts)};
}

}  // namespace

std::string LocalTimeTextNow() {
  const Clock& clock = *TheDevices().clock;
  const int64_t now = clock.UnixSeconds();
  return Format(now + clock.ZoneOffsetAt(now));
}

std::optional<int64_t> ParseLocalTimeText(std::string_view text) {
  std::tm parts{};
  if (!strptime(std::string(text).c_str(), kFormat, &parts)) return std::nullopt;
  const time_t local = timegm(&parts);
  if (Format(local) != text) return std::nullopt;  // 30 February, or something after the seconds

  // The offset depends on the moment that we are looking for, so a first guess is corrected once.
  const Clock& clock = *TheDevices().clock;
  return local - clock.ZoneOffsetAt(local - clock.ZoneOffsetAt(local));
}
