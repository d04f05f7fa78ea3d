/*
 * Holds the sorting settings of a group, and has the drawables below its node look up their groups
 * again, by clearing `groupsAreKnown`, when it is enabled or `holdsTogether` is set.
 */
#include "engine/graphics/sort_group.h"

#include "engine/assets/fields.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/renderer.h"

REGISTER_COMPONENT(SortGroup);

void SortGroup::Describe(Fields& fields) {
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
  fields("holdsTogether", holdsTogether);
}

void SortGroup::SetHoldsTogether(bool value) {
  holdsTogether = value;
  ReleaseMembers();
}

void SortGroup::Enabled() {
  // The counter rises with each call, so groups enabled later get larger numbers.
  serial = TheRenderer().NextSerial();
  ReleaseMembers();
}

// Each member looks for its groups again when it is next drawn.
void SortGroup::ReleaseMembers() {
  node().ForEachBelow([](Node& member) {
    for (const auto& component : member.Components()) {
      if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawable->groupsAreKnown = false;
    }
  });
}
