/*
 * Keeps a drawable in the renderer's list while it is in play and not idle, and finds the sort
 * groups above its node. That search is put off: Enabled only marks the groups unknown, and the
 * draw queue runs FindGroups when it next adds the drawable.
 */
#include "engine/graphics/drawable.h"

#include "engine/assets/fields.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sort_group.h"

void Drawable::Describe(Fields& fields) {
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
  fields("material", material);
}

Rect Drawable::Bounds() const { return Rect::Around({0, 0}, Vec2(1e30f)); }

void Drawable::FetchAhead() const { __builtin_prefetch(&node()); }

void Drawable::Enabled() {
  groupsAreKnown = false;
  serial = TheRenderer().NextSerial();
  if (!idle) TheRenderer().Add(*this);
}

void Drawable::Disabled() { TheRenderer().Remove(*this); }

void Drawable::SetIdle(bool value) {
  if (std::exchange(idle, value) == value || !IsInPlay()) return;
  idle ? TheRenderer().Remove(*this) : TheRenderer().Add(*this);
}

void Drawable::FindGroups() {
  holdingGroup = looseGroup = nullptr;
  for (const Node* above = &node(); above; above = above->Parent()) {
    const SortGroup* group = above->Get<SortGroup>();
    if (!group || !group->IsInPlay()) continue;
    if (group->HoldsTogether()) {
      // The climb goes on to the root, so a holding group further up replaces this one.
      holdingGroup = group;
    } else if (!looseGroup) {
      looseGroup = group;
    }
  }
  groupsAreKnown = true;
}
