/*
 * Sorts points into square cells in linear time: their bounds limit the cell size, then a counting
 * sort fills the order that queries read in runs.
 */
#include "engine/physics/grid.h"

namespace {
constexpr float kMinCellSize = 0.25f;
constexpr float kMaxCellsPerPoint = 4;
}  // namespace

void Grid::Build(std::span<const Vec2> points, float wantedCellSize) {
  order.resize(points.size());
  rows = columns = 0;
  if (points.empty()) return;

  extent = {points[0], points[0]};
  for (const Vec2 point : points) {
    extent.min = {std::min(extent.min.x, point.x), std::min(extent.min.y, point.y)};
    extent.max = {std::max(extent.max.x, point.x), std::max(extent.max.y, point.y)};
  }
  const Vec2 size = extent.Size();
  const float maxCellsAcross = std::sqrt(kMaxCellsPerPoint * static_cast<float>(points.size()));
  // Caps the cells when points are sparse: 100 points across 100 units allow 20, so each is at
  // least 5 wide.
  cellsPerUnit =
      1 / std::max({wantedCellSize, kMinCellSize, size.x / maxCellsAcross, size.y / maxCellsAcross});
  columns = static_cast<int>(size.x * cellsPerUnit) + 1;
  rows = static_cast<int>(size.y * cellsPerUnit) + 1;

  // A counting sort. Filling each cell from its end leaves cellStart at the beginnings.
  cellStart.assign(rows * columns + 1, 0);
  cellOfPoint.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    cellOfPoint[i] = RowOf(points[i].y) * columns + ColumnOf(points[i].x);
    ++cellStart[cellOfPoint[i]];
  }
  for (size_t cell = 1; cell < cellStart.size(); ++cell) cellStart[cell] += cellStart[cell - 1];
  // Counts 2, 0, 1 have become ends 2, 2, 3 and turn into starts 0, 2, 2, while the extra last
  // entry keeps the total. Going backwards leaves the points of a cell in input order.
  for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) order[--cellStart[cellOfPoint[i]]] = i;
}
