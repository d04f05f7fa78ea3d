#pragma once

class Component;

// Stops the game clock for the windows that pause play. Several may be up at once (cards can open over
// the pause window), and the clock runs again only when the last of them closes.
class ExitGameHelper {
 public:
  // Every pausing window calls this as it is shown. It holds the clock until it passes itself to
  // CancleExitGame, or its node is deactivated.
  static void NoteShown(const Component& window);

  // Stops the clock when `pause` is true.
  static void ExitGameBefore(bool pause);
  // Restarts the clock, unless a window other than the closing one holds it.
  static void CancleExitGame(const Component* closing = nullptr);
};
