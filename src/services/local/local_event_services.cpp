#include "services/local/local_event_services.h"

#include "engine/core/main_thread.h"

void LocalAnalytics::Start(std::function<void(std::string_view status)> onChecked) {
  MainThreadQueue::Post([onChecked = std::move(onChecked)] { onChecked(kAvailable); });
}

// It has no dialogs, so it never hides the game.
void LocalSocial::Start(std::function<void()> onStarted, std::function<void(bool)>) {
  MainThreadQueue::Post([this, onStarted = std::move(onStarted)] {
    isStarted = true;
    onStarted();
  });
}
