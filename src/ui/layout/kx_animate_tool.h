#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

class Camera;

// An endless line through two points.
struct UILine {
  Vec2 start;
  Vec2 end;
};

struct KX_UICalculator {
  // None for parallel lines.
  static std::optional<Vec2> CalculateIntersection(UILine first, UILine second);
};

// The geometry of lines that run along a rectangle's sides out to the edges of the screen.
struct KX_AnimateTool {
  enum class EdgeType { None, Top, Bottom, Left, Right };

  struct LineInfo {
    // Far enough beyond the edge that the whole width of the line reaches it.
    Vec2 CalculateBetterEdgePoint_world() const;

    bool isValid = false;
    Vec2 point1_widget_world{0};
    Vec2 point2_edge_world{0};
    float width = 0;
    EdgeType edgeType = EdgeType::None;
  };

  // Of two equally near, the second.
  static std::optional<Vec2> CalculateNearestIntersection(UILine line, UILine firstCheck, UILine secondCheck,
                                                          Vec2 reference);
  static EdgeType GetEdgePointType(Vec2 screenPoint);
  // The corners go clockwise from the bottom left, and so do the lines. None without a camera.
  static std::optional<std::array<LineInfo, 4>> CalculateTweenLines(const Camera* camera,
                                                                    const std::array<Vec2, 4>& corners,
                                                                    float lineWidth);
};
