#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "framework/pools/kx_list_pool.h"

// Appends the components of kind T at and below a node, in hierarchy order.
template <class T>
void GatherBelow(Node& top, bool includeInactive, std::vector<T*>& found) {
  top.ForEachBelow([&](Node& node) {
    if (!includeInactive && !node.IsActive()) return;
    for (const auto& component : node.Components()) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  });
}

// A pooled list of components that lasts as long as its scope.
template <class T>
struct Gathered {
  Gathered() = default;
  // All at and below the node, inactive ones included.
  explicit Gathered(Node& top) { GatherBelow(top, true, list); }
  Gathered(const Gathered&) = delete;
  Gathered& operator=(const Gathered&) = delete;
  ~Gathered() { KXListPool<T*>::Push(list); }

  std::vector<T*>& list = KXListPool<T*>::Pop();
};
