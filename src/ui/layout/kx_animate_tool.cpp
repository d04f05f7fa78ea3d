/*
 * Finds where a rectangle's four sides, drawn on past their ends, meet the border of the screen.
 * The corners go to screen space, are intersected there, and the hits return to world space, where
 * LineInfo can lengthen a line to suit its width.
 */
#include "ui/layout/kx_animate_tool.h"

#include "engine/graphics/camera.h"
#include "engine/scene/world.h"

// Finds the factor along the first line at which its offset from the second has no part on that
// line's normal. The factor is not held to 0..1, so the point may lie beyond or behind the given
// ends. A line of no length gives none too.
std::optional<Vec2> KX_UICalculator::CalculateIntersection(UILine first, UILine second) {
  const Vec2 along = first.end - first.start;
  const Vec2 normal = Perpendicular(second.end - second.start);
  const float approach = Dot(along, normal);
  if (approach == 0) return std::nullopt;
  return first.start + along * (Dot(second.start - first.start, normal) / approach);
}

std::optional<Vec2> KX_AnimateTool::CalculateNearestIntersection(UILine line, UILine firstCheck,
                                                                 UILine secondCheck, Vec2 reference) {
  const std::optional<Vec2> first = KX_UICalculator::CalculateIntersection(line, firstCheck);
  const std::optional<Vec2> second = KX_UICalculator::CalculateIntersection(line, secondCheck);
  if (!first || !second) return first ? first : second;
  return DistanceSqr(*first, reference) < DistanceSqr(*second, reference) ? first : second;
}

// Rounds first, since a computed hit is seldom exact: 1079.9998 counts as 1080. A corner of the
// screen counts as left or right, which are tested first.
KX_AnimateTool::EdgeType KX_AnimateTool::GetEdgePointType(Vec2 screenPoint) {
  const float x = std::nearbyint(screenPoint.x), y = std::nearbyint(screenPoint.y);
  if (x == 0) return EdgeType::Left;
  if (x == ScreenSize().x) return EdgeType::Right;
  if (y == 0) return EdgeType::Bottom;
  return y == ScreenSize().y ? EdgeType::Top : EdgeType::None;
}

auto KX_AnimateTool::CalculateTweenLines(const Camera* camera, const std::array<Vec2, 4>& corners,
                                         float lineWidth) -> std::optional<std::array<LineInfo, 4>> {
  if (!camera) return std::nullopt;
  const Vec2 size = ScreenSize();
  const UILine left{{0, 0}, {0, size.y}}, right{{size.x, 0}, size};
  const UILine bottom{{0, 0}, {size.x, 0}}, top{{0, size.y}, size};
  // One pair for each side, in corner order. Side 0 runs up from the bottom left, so it heads for
  // the top, or for the left edge when tilted that way.
  const UILine edgesBeyond[4][2] = {{top, left}, {top, right}, {right, bottom}, {bottom, left}};

  std::array<LineInfo, 4> lines;
  for (size_t i = 0; i < lines.size(); ++i) {
    const UILine side{camera->WorldToScreen(corners[i]), camera->WorldToScreen(corners[(i + 1) % 4])};
    lines[i] = {.point1_widget_world = corners[i], .width = lineWidth};
    // A side with no length on the screen meets neither edge and stays invalid.
    if (const auto edge =
            CalculateNearestIntersection(side, edgesBeyond[i][0], edgesBeyond[i][1], side.end)) {
      lines[i].isValid = true;
      lines[i].point2_edge_world = camera->ScreenToWorld(*edge);
      lines[i].edgeType = GetEdgePointType(*edge);
    }
  }
  return lines;
}

// Half the width times the slope against the edge is what a slanted end lacks. With a run of (30,
// 40) to the top and width 8, that is 4 * 30 / 40 = 3 further along the line. A run square to the
// edge adds nothing.
Vec2 KX_AnimateTool::LineInfo::CalculateBetterEdgePoint_world() const {
  const Vec2 run = point2_edge_world - point1_widget_world;
  const int toward = edgeType == EdgeType::Left || edgeType == EdgeType::Right ? 0 : 1;
  if (edgeType == EdgeType::None || run[toward] == 0) return point2_edge_world;
  return point2_edge_world + Normalized(run) * (width / 2 * std::abs(run[1 - toward] / run[toward]));
}
