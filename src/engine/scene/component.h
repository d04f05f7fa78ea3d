#pragma once

#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/time/routine.h"

class Collider;
class Component;
class Node;

using ComponentFactory = std::unique_ptr<Component> (*)();

// A piece of behaviour on a node. Its constructor runs before it has a node or its authored values,
// and for templates too, so real set-up belongs in Created.
class Component : public Object {
 public:
  Node& node() const { return *owner; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled and on a node that is active in the hierarchy.
  bool IsInPlay() const { return inPlay; }

  // Runs the first step at once. The routine ends when the node is deactivated or destroyed, not when
  // the component is only disabled; on an inactive node it never starts.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines() { ++routineEpoch; }

  // At the end of the frame. The node stays.
  void Destroy();
  void DestroyNow();

 protected:
  // Once, when the node is first active; every field of a copied tree is bound by then.
  virtual void Created() {}
  virtual void Enabled() {}
  // Once, before the first Frame.
  virtual void Started() {}
  virtual void Disabled() {}
  // When the node leaves play, even if the component was already disabled.
  virtual void Deactivated() {}
  // Only after Created.
  virtual void Destroyed() {}
  // The node, or one above it, has a new parent. Runs whether or not the node is active.
  virtual void Reparented() {}

  virtual void TriggerEntered(Collider&) {}
  virtual void TriggerExited(Collider&) {}
  virtual void AppPaused(bool) {}
  virtual void AppQuitting() {}

  enum Hook : uint8_t { kFrame, kLateFrame, kGui, kTriggerStayed };
  static constexpr int kTickHooks = 3;

  // For a hook that has nothing to do for a while, such as a pooled effect's frame once it is over: a
  // resting component is not called, even while disabled and enabled again, and waking puts it at the
  // end of a tick hook's list.
  void Rest(Hook hook) { Ignore(hook); }
  void Wake(Hook hook);

  // Starts bringing into the cache what Frame or LateFrame reads: a pass over a hook's list calls it a
  // few components ahead, since a crowd's components lie scattered in memory. By default the node.
  virtual void FetchForPass() const;

 private:
  friend class Node;
  friend class Physics;
  friend class RoutineScheduler;
  friend class Scene;

  // Override these like any other hook. The defaults take the component off the hook's list, so that
  // it costs nothing; they are private so that no override calls them.
  virtual void Frame() { Ignore(kFrame); }
  virtual void LateFrame() { Ignore(kLateFrame); }
  virtual void Gui() { Ignore(kGui); }
  virtual void TriggerStayed(Collider&) { Ignore(kTriggerStayed); }

  void Ignore(Hook hook) { ignoredHooks |= 1 << hook; }
  bool Uses(Hook hook) const { return !(ignoredHooks & 1 << hook); }

  // Runs the hooks that the current flags call for. A hook may change the flags and re-enter it.
  void Reconcile();
  void Finish();

  Node* owner = nullptr;
  ComponentFactory factory = nullptr;
  int tickIndex[kTickHooks] = {-1, -1, -1};
  uint32_t routineEpoch = 0;
  uint8_t ignoredHooks = 0;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool nodeInPlay = false;
  bool inPlay = false;
  bool dying = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

bool RegisterComponent(std::string_view name, ComponentFactory factory);
// Null for an unknown name.
ComponentFactory FindComponentFactory(std::string_view name);

// Lets templates name a component. Goes into its source file.
#define REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool kRegistered##Type = RegisterComponent(#Type, MakeComponent<Type>)
