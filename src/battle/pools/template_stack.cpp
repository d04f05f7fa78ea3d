/*
 * Lends out the newest spare and clones the source when too few are left.
 */
#include "battle/pools/template_stack.h"

#include <algorithm>

Node& TemplateStack::Get(const Node& source, Node& parent) {
  Node* node = nullptr;
  // Two spares yield one reuse; the next get clones.
  if (spares.size() > 1) {
    node = spares.back().Get();
    spares.pop_back();
  }
  // Also covers a spare whose node was destroyed meanwhile.
  if (!node) node = &source.Clone(&parent);
  node->SetActive(true);
  return *node;
}

void TemplateStack::Recycle(Node& node) {
  // What is active is seldom a spare, which saves nearly every search.
  const bool mayBeSpare = mayHoldActive || !node.IsActiveSelf();
  if (mayBeSpare && std::ranges::find(spares, &node, &Ref<Node>::Get) != spares.end()) return;
  node.SetActive(false);
  Push(node);
}

void TemplateStack::Push(Node& node) {
  // Once set, the flag stays set.
  mayHoldActive |= node.IsActiveSelf();
  spares.push_back(&node);
}
