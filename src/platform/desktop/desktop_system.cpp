/*
 * Answers the engine's questions about time, language and hardware from the system clock, SDL,
 * OpenGL and Linux's own files. Text that a file or OpenGL cannot supply comes back empty, so a
 * missing detail never stops the game.
 */
#include "platform/desktop/desktop_system.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "platform/desktop/desktop_window.h"

namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

// What follows `prefix` on the first line of the file that has it.
std::string LineAfter(const char* path, std::string_view prefix) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // An empty prefix matches at once and yields the whole first line.
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  }
  return {};
}

std::string GlText(GLenum name) {
  // glGetString gives null on failure, which a std::string must not be built from.
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

int64_t SystemClock::UnixMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::ZoneOffsetAt(int64_t unixSeconds) const {
  const time_t moment = unixSeconds;
  tm local{};
  // Seconds east of UTC at that very moment, daylight saving included: 7200 for a zone two hours
  // ahead.
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::string DesktopSystem::Locale() const {
  // The list is a single allocation that ends with an entry without a language, so one free is
  // enough and an empty list fails the next test.
  const SdlOwned<SDL_Locale> first(SDL_GetPreferredLocales());
  if (!first || !first->language) return {};
  // "de" with "AT" gives "de_AT", and without a country just "de".
  return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

DeviceDetails DesktopSystem::Details() const {
  utsname system{};
  uname(&system);
  DeviceDetails details{.operatingSystem = fmt::format("{} {}", system.sysname, system.release),
                        .model = LineAfter("/sys/class/dmi/id/product_name", ""),
                        .processor = LineAfter("/proc/cpuinfo", "model name\t: "),
                        .processorCount = SDL_GetCPUCount(),
                        .memoryMegabytes = SDL_GetSystemRAM()};
  details.name = system.nodename;
  // These need the window's OpenGL context to be current on the calling thread.
  details.graphicsName = GlText(GL_RENDERER);
  details.graphicsVendor = GlText(GL_VENDOR);
  details.graphicsInterface = GlText(GL_VERSION);
  if (float density = 0; SDL_GetDisplayDPI(0, &density, nullptr, nullptr) == 0) details.dotsPerInch = density;
  // SDL reports a rate of 0 when it does not know it; the field then keeps its default.
  if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
    details.refreshRate = mode.refresh_rate;
  }
  return details;
}

bool DesktopSystem::HandOver(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

void DesktopSystem::ToggleFullScreen() { window.ToggleFullScreen(); }
