#include "platform/gl/offscreen_device.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/gl/gl_context.h"

namespace {

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error(std::string("cannot draw off screen: ") + SDL_GetError());
}

// Starts the video subsystem alone, which leaves the process's signal handlers as they are.
struct OffscreenVideo {
  OffscreenVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Require(SDL_VideoInit("offscreen") == 0);
  }
  ~OffscreenVideo() { SDL_VideoQuit(); }
};

}  // namespace

struct OffscreenDevice::Context {
  Context(int width, int height) {
    RequestGlContext();
    window.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    Require(window != nullptr);
    gl.reset(SDL_GL_CreateContext(window.get()));
    Require(gl != nullptr);
    KeepDriverLoaded();
  }

  OffscreenVideo video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(void*)> gl{nullptr, SDL_GL_DeleteContext};
};

OffscreenDevice::OffscreenDevice(int width, int height)
    : context(std::make_unique<Context>(width, height)), device(width, height) {}

OffscreenDevice::~OffscreenDevice() = default;

// A picture read back is drawn whole: art drawn enlarged waits for its finer levels.
ImageData OffscreenDevice::Capture(const DrawList& list) {
  while (!device.Execute(list)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return device.ReadPixels();
}
