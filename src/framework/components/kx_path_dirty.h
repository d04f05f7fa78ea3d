/*
 * Keeps a list of 2D points with a colour and a local flag; GetPath returns a copy, so changing
 * the result leaves nodesList as it was.
 */
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

// Holds an authored path.
class KXPathDirty : public Component {
 public:
  void Describe(Fields& fields) override;
  std::vector<Vec2> GetPath() const { return nodesList; }

  Color pathColor{0, 1, 1, 1};
  bool isLocal = true;
  std::vector<Vec2> nodesList;
};
