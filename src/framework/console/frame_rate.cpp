/*
 * Counts calls between two clock readings and turns them into a rate once the interval is over;
 * the component counts one per Gui call and prints the latest reading.
 */
#include "framework/console/frame_rate.h"

#include "engine/devices/clock.h"
#include "engine/engine.h"
#include "engine/gui/immediate_gui.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(KXFPS);

void FrameRateMeter::CountPicture(float interval) {
  const int64_t now = TheDevices().clock->UnixMilliseconds();
  // The first call, or a clock that was set back, only restarts the count and keeps the old
  // reading.
  if (countedSince >= 0 && now >= countedSince) {
    ++pictures;
    const float seconds = static_cast<float>(now - countedSince) / 1000;
    if (seconds < interval) return;
    // 31 pictures in 500 ms read as 62. The floor keeps an interval of 0 from dividing by zero.
    reading = static_cast<float>(pictures) / std::max(0.0001f, seconds);
  }
  countedSince = now;
  pictures = 0;
}

void KXFPS::Describe(Fields& fields) { fields("timeInterval", timeInterval); }

void KXFPS::Gui() {
  m_Fps.CountPicture(timeInterval);
  TheGui().Label({ScreenSize().x - 180, 0}, fmt::format("FPS: {:.1f}", m_Fps.Reading()), 40, {1, 0, 0, 1});
}
