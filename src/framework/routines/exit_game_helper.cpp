/*
 * Keeps a list of the windows that hold the game clock: showing one adds it, closing one removes
 * it, and the time scale returns to 1 when no window left in the list is active.
 */
#include "framework/routines/exit_game_helper.h"

#include "engine/engine.h"

namespace {

struct PausingWindows {
  std::vector<Ref<const Component>> shown;
};

}  // namespace

void ExitGameHelper::NoteShown(const Component& window) {
  auto& shown = WorldLocal<PausingWindows>().shown;
  // Removed first, so a window shown again still has a single entry.
  std::erase(shown, Ref<const Component>(&window));
  shown.emplace_back(&window);
}

void ExitGameHelper::ExitGameBefore(bool pause) {
  if (pause) Time::SetScale(0);
}

void ExitGameHelper::CancleExitGame(const Component* closing) {
  auto& shown = WorldLocal<PausingWindows>().shown;
  std::erase_if(shown, [&](const auto& window) { return !window || window.Get() == closing; });
  if (std::ranges::none_of(shown, [](const auto& window) { return window->node().IsActive(); }))
    Time::SetScale(1);
}
