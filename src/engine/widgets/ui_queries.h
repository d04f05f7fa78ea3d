// Questions about what the interface shows, for tests and tools. Screen rectangles are in pixels from the
// bottom left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class Node;

// None for a node without a rectangle or outside any canvas.
std::optional<Rect> ScreenRectOf(const Node& node);
// Active, not faded out, and at least partly on the screen and within its clips. It may still be covered.
bool IsVisible(const Node& node);

struct VisibleLabel {
  std::string text;
  Rect rect;
  bool overflows = false;
  int missingGlyphs = 0;
};

// The visible labels that are not empty, in hierarchy order.
std::vector<VisibleLabel> VisibleLabels();
