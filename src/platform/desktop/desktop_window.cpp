/*
 * Starts SDL's video, opens the window and gives it an OpenGL ES context. `video` is the first
 * member, so SDL is running before the window is made and quits only after the context and then
 * the window are gone.
 */
#include "platform/desktop/desktop_window.h"

#include <SDL.h>

#include "engine/core/errors.h"
#include "platform/gl/gl_context.h"

namespace {

constexpr const char* kTitle = "Outnumbered";

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  // A variable that is set but empty counts as unset.
  return value && *value;
}

bool NamesADisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

bool StartVideo() {
  // Left to itself, SDL would settle for a driver that shows nothing.
  if (!IsSet("SDL_VIDEODRIVER")) {
    if (!NamesADisplay()) return false;
    // SDL tries the drivers in this order, so Wayland is used only if X11 fails.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // a failure in GLX would end the process on the spot
  // Otherwise SDL would also report each touch as a mouse press, and DesktopInput would count one
  // tap as two fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

Vec2 SizeThatFitsTheDisplay() {
  constexpr Vec2 kShape{9, 16};
  constexpr float kShareOfDisplay = 0.9f;  // leaves room for the title bar
  constexpr float kLargestScale = 120;     // 1080 x 1920, the size that the art is drawn for
  // Stays as the assumed room if SDL cannot tell the bounds.
  SDL_Rect room{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &room);
  const Vec2 scales = Vec2(room.w, room.h) * kShareOfDisplay / kShape;
  // With 1920 x 1080 of room the scales are 192 and 60.75; the smaller, rounded down to 60, gives
  // 540 x 960. A whole scale keeps the shape exact.
  return kShape * std::floor(std::min({scales.x, scales.y, kLargestScale}));
}

}  // namespace

DesktopWindow::Video::Video() {
  if (!StartVideo()) throw FatalError("There is no display to open a window on.");
}

// Also runs when the window's constructor throws, since `video` is complete by then.
DesktopWindow::Video::~Video() { SDL_Quit(); }

DesktopWindow::DesktopWindow(std::optional<Vec2> size)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
  RequestGlContext();
  const glm::ivec2 wanted = size ? *size : SizeThatFitsTheDisplay();
  window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window) context.reset(SDL_GL_CreateContext(window.get()));
  // Covers both failures, as the context stays null without a window.
  if (!context) throw FatalError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
  KeepDriverLoaded();

  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();  // or an input method would swallow the movement keys
}

Vec2 DesktopWindow::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return size;
}

Vec2 DesktopWindow::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(window.get()); }

void DesktopWindow::ToggleFullScreen() {
  // SDL's desktop full-screen flag contains this bit, so the test recognises the mode set below.
  const bool isFullScreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void ShowErrorDialog(const std::string& message) {
  if (NamesADisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), nullptr);
}
