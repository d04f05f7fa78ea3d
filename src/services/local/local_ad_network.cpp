/*
 * Plays the part of an ad network by showing a card from the game's resources. Start, Load and the
 * two failures post their notices to the main thread queue, while Show reports displayed at once
 * and passes the card's signals on as notices.
 */
#include "services/local/local_ad_network.h"

#include "engine/assets/resources.h"
#include "engine/core/main_thread.h"
#include "services/local/ad_card.h"

void LocalAdNetwork::Start(std::string_view) {
  MainThreadQueue::Post([this] { started(); });
}

void LocalAdNetwork::Load(const AdUnit& unit) {
  // There is nothing to fetch, so loading succeeds for whatever unit is asked for.
  MainThreadQueue::Post([&notices = NoticesOf(unit.format)] { notices.loaded(); });
}

void LocalAdNetwork::Show(const AdUnit& unit) {
  const auto* cardTemplate = LoadResource<AdCard>("Services/AdCard");
  // IsReady is false while a card is up, so a second one is never laid over it.
  if (!cardTemplate || !IsReady(unit)) return FailToShow(unit);

  AdNotices& notices = NoticesOf(unit.format);
  const bool isRewarded = unit.format == AdFormat::Video;
  // Nothing here resets this reference, so IsReady counts on it reading as empty once the card is
  // destroyed.
  card = &Clone(*cardTemplate);
  card->Begin(isRewarded);
  if (isRewarded) card->watched.Add([&notices] { notices.rewarded(); });
  card->closed.Add([&notices] { notices.hidden(); });
  notices.displayed();
}

void LocalAdNetwork::FailToLoad(const AdUnit& unit) {
  MainThreadQueue::Post([&notices = NoticesOf(unit.format)] {
    notices.loadFailed({.code = "NothingToShow", .message = "There is no advertisement of this format"});
  });
}

void LocalAdNetwork::FailToShow(const AdUnit& unit) {
  MainThreadQueue::Post([&notices = NoticesOf(unit.format)] { notices.displayFailed(); });
}
