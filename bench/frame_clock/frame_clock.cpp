// Loaded into the real game with LD_PRELOAD, it notes when each picture has been handed to the display:
// one line per picture in the file that FRAME_CLOCK_FILE names, nanoseconds on the monotonic clock.
// The file is opened to append, so a reader may empty it to start a new count.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using SwapWindow = void (*)(SDL_Window*);

int OpenLog() {
  const char* path = std::getenv("FRAME_CLOCK_FILE");
  return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
}

void Note(int log) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[32];
  const int length = std::snprintf(line, sizeof line, "%lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
  // One write a line, so that emptying the file never leaves half a line; a lost line is one picture less.
  [[maybe_unused]] const ssize_t written = write(log, line, static_cast<size_t>(length));
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto swap = reinterpret_cast<SwapWindow>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static const int log = OpenLog();
  swap(window);
  if (log >= 0) Note(log);
}
