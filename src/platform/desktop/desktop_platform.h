#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/sound_device.h"
#include "engine/devices/devices.h"
#include "platform/common/data_folder_lock.h"
#include "platform/common/file_store.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/desktop_window.h"
#include "platform/gl/gl_device.h"

// The machine as a player has it: a window, a sound card, the real clock and the user's data folder.
class DesktopPlatform {
 public:
  // Throws a FatalError when the game cannot run here, or already runs on the data folder. An empty
  // `dataFolder` means the user's own.
  DesktopPlatform(std::optional<Vec2> windowSize, const std::string& dataFolder);

  Devices AsDevices();
  Vec2 ScreenSize() const { return screenSize; }

  // Takes in all that has happened to the window.
  void HandleEvents();
  // Sleeps until something happens, or for a moment at most.
  void WaitForEvents();
  // Shows what the graphics device has drawn.
  void Present();

  // The window was closed, or the process was told to end.
  bool WantsToQuit() const { return wantsToQuit; }
  bool IsInBackground() const { return isMinimised || !hasFocus; }
  // The window can be seen, and has been uncovered or resized since its last picture.
  bool NeedsRepaint() const { return isDamaged && !isMinimised; }

 private:
  void HandleWindowEvent(int kind);

  // The folder is held before anything else is done, so that a second game leaves no trace.
  std::string dataFolder;
  DataFolderLock dataFolderLock;
  DesktopWindow window;
  Vec2 screenSize;
  GlDevice graphics;
  std::unique_ptr<SoundDevice> sound;
  DesktopInput input;
  DesktopSystem system;
  SystemClock clock;
  FileStore store;

  bool wantsToQuit = false;
  bool isMinimised = false;
  bool hasFocus = true;
  bool isDamaged = false;
};
