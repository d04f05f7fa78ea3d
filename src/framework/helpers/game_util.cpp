/*
 * Formats durations, reads the clock and reports the UI canvas size. That size comes from a
 * callback stored per world beside the lifeline of the manager that supplied it.
 */
#include "framework/helpers/game_util.h"

#include "engine/devices/clock.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

namespace {

struct CanvasSizeSource {
  Lifeline manager;
  std::function<Vec2()> size;
};

}  // namespace

// The result is short enough to stay inside the string, so nothing is allocated.
std::string GameUtil::sec_to_hms(int totalSeconds) {
  totalSeconds = std::max(totalSeconds, 0);
  // 3905 seconds give 1, 5 and 5, which read "01:05:05".
  const int hours = totalSeconds / 3600;
  const int minutes = totalSeconds / 60 % 60;
  const int seconds = totalSeconds % 60;
  return hours > 0 ? fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds)
                   : fmt::format("{:02}:{:02}", minutes, seconds);
}

int64_t GameUtil::GetCurrentTimestamp() { return TheDevices().clock->UnixSeconds(); }

DateTime GameUtil::ParseToDateTime(std::string_view str, const DateTime& defaultDate) {
  return DateTime::Parse(str).value_or(defaultDate);
}

Vec2 GameUtil::GetUICanvasSize() {
  const CanvasSizeSource& source = WorldLocal<CanvasSizeSource>();
  // The callback runs only while its manager lives, as it may refer to the manager.
  return source.manager.IsAlive() ? source.size() : ScreenSize();
}

void GameUtil::ProvideUICanvasSize(const Object& manager, std::function<Vec2()> size) {
  // Replaces any earlier provider, lifeline and callback together, so that the two stay matched.
  WorldLocal<CanvasSizeSource>() = {manager.Life(), std::move(size)};
}
