// Questions about what the interface shows, for tests and tools. Screen rectangles are in pixels from the
// bottom left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class Node;
class UIText;

// None for a node without a rectangle or outside any canvas.
std::optional<Rect> ScreenRectOf(const Node& node);
// Active, not faded out, and at least partly on the screen and within its clips. It may still be covered.
bool IsVisible(const Node& node);

struct VisibleLabel {
  std::string text;
  Rect rect;
  Rect ink;  // what its glyphs cover, outline included; empty at the box's centre when it draws none
  bool overflows = false;
  int missingGlyphs = 0;
};

// The screen rectangle that a label's glyphs cover, as laid out now. None outside any canvas.
std::optional<Rect> ScreenInkOf(UIText& label);

// The visible labels that are not empty, in hierarchy order.
std::vector<VisibleLabel> VisibleLabels();
