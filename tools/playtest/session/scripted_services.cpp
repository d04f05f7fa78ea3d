/*
 * Bends the local ad network to the session's chosen behaviour and lists analytics events on their
 * way through. The behaviour is held by reference and read at each call, so a change applies from
 * the next call on.
 */
#include "playtest/session/scripted_services.h"

#include "services/local/ad_card.h"

namespace {

constexpr float kScriptedAdSeconds = 0.2f;

Routine CloseSoon(Ref<AdCard> card, bool watchedToTheEnd) {
  co_yield RealSeconds(kScriptedAdSeconds);
  // A skipped ad closes with its countdown unfinished.
  if (watchedToTheEnd) card->EndCountDown();
  card->Close();
}

}  // namespace

void ScriptedAdNetwork::Load(const AdUnit& unit) {
  behaviour == AdBehaviour::nofill ? FailToLoad(unit) : LocalAdNetwork::Load(unit);
}

bool ScriptedAdNetwork::IsReady(const AdUnit& unit) const {
  return behaviour != AdBehaviour::nofill && LocalAdNetwork::IsReady(unit);
}

void ScriptedAdNetwork::Show(const AdUnit& unit) {
  // `nofill` ends here too, since IsReady denies it.
  if (behaviour == AdBehaviour::fail || !IsReady(unit)) return FailToShow(unit);
  LocalAdNetwork::Show(unit);
  // A manual card stays open until something else closes it.
  if (card && behaviour != AdBehaviour::manual) {
    card->StartRoutine(CloseSoon(card, behaviour == AdBehaviour::complete));
  }
}

void ListedAnalytics::Record(std::string_view name, const EventParameters& parameters) {
  names.emplace_back(name);
  LocalAnalytics::Record(name, parameters);
}
