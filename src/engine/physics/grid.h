#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

// A uniform grid of points, rebuilt from scratch for every step. The points are sorted by cell, row after
// row, so the cells of one row of a query are a single run of memory.
class Grid {
 public:
  // The cells grow beyond `wantedCellSize` when the points are spread too thinly.
  void Build(std::span<const Vec2> points, float wantedCellSize);

  // For each place in the sorted order, the index of the point there.
  const std::vector<int>& Order() const { return order; }
  int Rows() const { return rows; }

  // Calls `visit(begin, end)` with runs of places that cover all points in the area.
  template <class Visitor>
  void ForEachRun(const Rect& area, Visitor&& visit) const {
    if (order.empty() || !area.Overlaps(extent)) return;
    const int left = ColumnOf(area.min.x), right = ColumnOf(area.max.x);
    for (int row = RowOf(area.min.y), top = RowOf(area.max.y); row <= top; ++row) {
      visit(cellStart[row * columns + left], cellStart[row * columns + right + 1]);
    }
  }

  // Calls `visit(place, begin, end)` for the places in the row, so that over all rows each pair of points
  // in the same or in neighbouring cells comes up once: one as `place`, the other within the run. The
  // other lies in the same row or the next.
  template <class Visitor>
  void ForEachNeighbourRun(int row, Visitor&& visit) const {
    for (int column = 0; column < columns; ++column) {
      const int cell = row * columns + column;
      const int left = column > 0 ? cell - 1 : cell;
      const int right = column + 1 < columns ? cell + 1 : cell;
      for (int place = cellStart[cell]; place < cellStart[cell + 1]; ++place) {
        visit(place, place + 1, cellStart[right + 1]);
        if (row + 1 < rows) visit(place, cellStart[left + columns], cellStart[right + columns + 1]);
      }
    }
  }

 private:
  static int Clamped(float cell, int count) {
    return static_cast<int>(std::max(0.0f, std::min(cell, static_cast<float>(count - 1))));
  }
  int ColumnOf(float x) const { return Clamped((x - extent.min.x) * cellsPerUnit, columns); }
  int RowOf(float y) const { return Clamped((y - extent.min.y) * cellsPerUnit, rows); }

  Rect extent;
  float cellsPerUnit = 1;
  int columns = 0;
  int rows = 0;
  std::vector<int> cellStart;
  std::vector<int> cellOfPoint;
  std::vector<int> order;
};
