#pragma once

#include <vector>

#include "engine/scene/node.h"

// Spare copies of a template. It never hands out its last one.
class TemplateStack {
 public:
  // An active node: a spare, or else a new copy of `source` below `parent`.
  Node& Get(const Node& source, Node& parent);
  // Deactivates the node and keeps it, unless it is kept already.
  void Recycle(Node& node);
  // Keeps the node as it is.
  void Push(Node& node);

  size_t size() const { return spares.size(); }

 private:
  std::vector<Ref<Node>> spares;
  bool mayHoldActive = false;
};
