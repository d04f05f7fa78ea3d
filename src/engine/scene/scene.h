#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/world_local.h"
#include "engine/scene/node.h"

// Owns the nodes and calls their components' hooks, always in a repeatable order.
class Scene {
 public:
  // Destroys the roots that are not persistent; the template's children become the new roots.
  void Load(std::string_view templatePath);

  const std::vector<Node*>& Roots() const { return roots; }
  // Templates included.
  int NodeCount() const { return static_cast<int>(nodes.size()); }

  // The first T on an active node.
  template <class T>
  T* FindActive() const {
    for (Node* root : roots) {
      for (T* match : root->GetAllBelow<T>()) {
        if (match->node().IsActive()) return match;
      }
    }
    return nullptr;
  }

  // The steps of a frame, for the world.
  void RunStarted();
  void RunFrame() { Tick(Component::kFrame); }
  void RunLateFrame() { Tick(Component::kLateFrame); }
  void RunGui() { Tick(Component::kGui); }
  // Whether a component in play may have a Gui hook; one that has not drops out at its first call.
  bool WantsGui() const { return ticking[Component::kGui].size() > gaps[Component::kGui]; }
  // The entries of the Gui pass's list, gaps included: what it costs to keep.
  size_t GuiListLength() const { return ticking[Component::kGui].size(); }
  void DestroyDoomed();
  void NotifyPaused(bool paused);
  void NotifyQuitting();
  void DestroyAll();

 private:
  friend class Component;
  friend class Node;

  void EnterPlay(Component& component);
  void Join(Component& component, Component::Hook hook);
  void LeavePlay(Component& component);
  void Tick(Component::Hook hook);
  void Sweep(Component::Hook hook, bool calls);
  static void Call(Component& component, Component::Hook hook);
  std::vector<Ref<Component>> CreatedComponents() const;
  void Release(Node& node);

  std::vector<std::unique_ptr<Node>> nodes;
  std::vector<Node*> roots;

  std::vector<Ref<Component>> unstarted;
  // In order of entering play. One that leaves is nulled, and the list closes up after its next pass,
  // or sooner when half of it is gaps: the Gui's pass runs only when the world is drawn.
  std::vector<Component*> ticking[Component::kTickHooks];
  size_t gaps[Component::kTickHooks] = {};
  unsigned passesUnderWay = 0;  // a bit for each hook whose list must keep its places meanwhile

  // What hierarchy changes still have to tell; a stack, since hooks make changes of their own.
  std::vector<Component*> toReconcile;

  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<std::unique_ptr<Object>> remains;
};

inline Scene& TheScene() { return WorldLocal<Scene>(); }
