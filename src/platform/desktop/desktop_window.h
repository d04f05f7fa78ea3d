#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

// The game's resizable window, with an OpenGL ES 3.0 context that is current for as long as it lives.
class DesktopWindow {
 public:
  // Without a size it is the largest portrait window that suits the display. Throws a FatalError when
  // there is no display or no OpenGL ES.
  explicit DesktopWindow(std::optional<Vec2> size);

  // In the pointer's coordinates; a dense display has more pixels than that.
  Vec2 Size() const;
  Vec2 PixelSize() const;

  void Present();
  void ToggleFullScreen();

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

// Blocks until the user has dismissed it. Does nothing without a display.
void ShowErrorDialog(const std::string& message);
