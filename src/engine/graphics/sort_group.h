#pragma once

#include "engine/graphics/sorting_layers.h"
#include "engine/scene/component.h"

// Sorts all drawables at and below its node as one thing, with the group's layer, order and height;
// their own layers and orders count only among themselves. Of nested groups the outermost decides.
class SortGroup final : public Component {
 public:
  void Describe(Fields& fields) override;

  // A loose group, such as the parent of a pool of monsters, only lends its layer to the members that
  // name none. Each of them then sorts by itself, so the crowds of several pools mingle.
  bool HoldsTogether() const { return holdsTogether; }
  void SetHoldsTogether(bool value);

  SortingLayer sortingLayer;
  int sortingOrder = 0;

 private:
  friend class DrawQueue;

  void Enabled() override;
  void Disabled() override { ReleaseMembers(); }
  void ReleaseMembers();

  bool holdsTogether = true;
  uint32_t serial = 0;
};
