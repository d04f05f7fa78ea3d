/*
 * Builds the devices of a desktop machine and keeps them fed with SDL's events. HandleEvents
 * empties SDL's queue: window events set the flags behind IsInBackground and NeedsRepaint, a quit
 * event sets `wantsToQuit`, and the rest goes to the input. Present clears the damage once a
 * picture is shown.
 */
#include "platform/desktop/desktop_platform.h"

#include <SDL.h>

#include "platform/common/process.h"
#include "platform/desktop/mixer_sound_device.h"
#include "platform/desktop/user_data_folder.h"

// Members are built in the order of their declaration, not of this list: the lock comes before the
// window, and the window before the graphics and input that need its sizes.
DesktopPlatform::DesktopPlatform(std::optional<Vec2> windowSize, const std::string& chosenDataFolder)
    : dataFolder(chosenDataFolder.empty() ? UserDataFolder() : chosenDataFolder),
      dataFolderLock(dataFolder),
      window(windowSize),
      screenSize(windowSize.value_or(window.Size())),
      graphics(window.PixelSize().x, window.PixelSize().y, /*blankUntilReady=*/true),
      sound(OpenSoundDevice()),
      input(screenSize),
      system(window),
      store(dataFolder) {
  // Allowed only because the folder's lock is already held.
  store.RemoveDrafts();
  graphics.ShowArtDrawnFor(GlDevice::kGameArtPicture);
}

Devices DesktopPlatform::AsDevices() {
  // Points into this object, so the result must not outlive it.
  return {&clock, &store, &system, &input, &graphics, sound.get(), AssetFolderBesideProgram(), dataFolder};
}

void DesktopPlatform::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      wantsToQuit = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window.event);
    } else {
      input.Translate(event, window.Size());
    }
  }
}

void DesktopPlatform::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      isMinimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      isMinimised = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      hasFocus = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      hasFocus = false;
      input.LiftFingers();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Drawing needs pixels, which can outnumber the units of Size.
      graphics.Resize(window.PixelSize().x, window.PixelSize().y);
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
      isDamaged = true;
      break;
  }
}

void DesktopPlatform::WaitForEvents() {
  // A signal that lands on another thread does not end the wait.
  constexpr int kLongestWaitMilliseconds = 250;
  // With a null event, SDL leaves what arrived in its queue for HandleEvents.
  SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
}

void DesktopPlatform::Present() {
  window.Present();
  isDamaged = false;
}
