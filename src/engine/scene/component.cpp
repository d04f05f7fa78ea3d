/*
 * Keeps the factories of components by name and drives a component through its life cycle.
 * Enabling, node activation and destruction change flags and then call Reconcile, which compares
 * them with what has already been run and calls the hooks that are due. Destroy only queues the
 * component, while DestroyNow takes it off its node at once.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/core/errors.h"
#include "engine/scene/scene.h"
#include "engine/time/routine_scheduler.h"

namespace {

std::map<std::string_view, ComponentFactory>& Factories() {
  // Built on first use, because registrations run during static initialization, whose order across
  // source files is not fixed.
  static std::map<std::string_view, ComponentFactory> factories;
  return factories;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
  // A name already taken keeps its first factory, and the answer is false. The map holds only a
  // view, so the name's characters must outlive it.
  return Factories().emplace(name, factory).second;
}

ComponentFactory FindComponentFactory(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second;
}

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  // Before Created it is the node's activation that runs the hooks, in their order.
  if (created) Reconcile();
}

void Component::Wake(Hook hook) {
  if (Uses(hook)) return;
  ignoredHooks &= ~(1 << hook);
  if (hook >= kTickHooks) {
    // The physics passes over a node once none of its components listens to lasting contacts.
    if (owner) owner->hot.mayHearStays = true;
  } else if (started && inPlay && tickIndex[hook] < 0) {
    TheScene().Join(*this, hook);
  }
}

void Component::FetchForPass() const { owner->Prefetch(); }

RoutineId Component::StartRoutine(Routine routine) {
  return TheRoutineScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { TheRoutineScheduler().Stop(id); }

void Component::Destroy() { TheScene().doomedComponents.push_back(this); }

void Component::DestroyNow() {
  // Set before Reconcile, which then sees the component as absent; a hook that calls DestroyNow
  // again returns here.
  if (std::exchange(dying, true)) return;
  Reconcile();
  Finish();
  Expire();

  auto& siblings = owner->components;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
  // Ownership moves out before the erase, which would otherwise delete the component while its own
  // method is running.
  TheScene().remains.push_back(std::move(*self));
  siblings.erase(self);
}

// Each flag changes before its hook runs, so a nested call does not repeat that hook. Presence is
// asked anew at each step, since a hook may have changed it.
void Component::Reconcile() {
  const auto isPresent = [this] { return owner->IsActive() && !dying; };

  if (isPresent()) nodeInPlay = true;
  if (isPresent() && !created) {
    created = true;
    Guarded([this] { Created(); });
  }
  if (!isPresent() && nodeInPlay) StopAllRoutines();

  if (inPlay != (isPresent() && enabled)) {
    inPlay = !inPlay;
    inPlay ? TheScene().EnterPlay(*this) : TheScene().LeavePlay(*this);
    Guarded([this] { inPlay ? Enabled() : Disabled(); });
  }

  if (!isPresent() && nodeInPlay) {
    nodeInPlay = false;
    Guarded([this] { Deactivated(); });
  }
}

void Component::Finish() {
  if (std::exchange(created, false)) Guarded([this] { Destroyed(); });
}
