/*
 * Arranges child rectangles in grids, rows and columns. `Refresh` gathers the children with their
 * sizes and calls the subclass's `Place` if these or its own area differ from the last time.
 * `Place` measures the whole block, has `BlockFor` align it and sets the children with `PutAt`.
 */
#include "engine/widgets/ui_layout.h"

#include <glm/common.hpp>

#include "engine/assets/fields.h"

REGISTER_COMPONENT(UIGrid);
REGISTER_COMPONENT(UIRow);
REGISTER_COMPONENT(UIColumn);

void UILayout::Describe(Fields& fields) {
  fields("spacing", spacing);
  fields("padding", padding);
  fields("align", align);
  fields("fits", fits);
}

void UILayout::Refresh() {
  Gather(present);
  if (present == placed && placedArea == rect().Area()) return;
  Place(present);
  // Gathered again because placing may resize children, as a grid does; the sizes from before
  // would look like a change next time.
  Gather(placed);
  placedArea = rect().Area();
}

void UILayout::Gather(std::vector<Item>& items) const {
  items.clear();
  for (Node* child : node().Children()) {
    if (!child->IsActiveSelf()) continue;
    // Inner layouts go first, since one that fits its content may change the size recorded below.
    if (auto* inner = child->Get<UILayout>(); inner && inner->IsEnabled()) inner->Refresh();
    if (auto* childRect = child->Get<UIRect>()) items.push_back({childRect, childRect->Size()});
  }
}

Rect UILayout::BlockFor(Vec2 size, int axis) {
  if (fits) {
    Vec2 own = rect().Size();
    // The inside of an empty rectangle has minus the padding as its size: with 10 on both sides, a
    // block of 300 gives 300 - (-20) = 320.
    own[axis] = size[axis] - padding.Inside({}).Size()[axis];
    rect().SetSize(own);
  }
  const Rect room = padding.Inside(rect().Area());
  // The share divides the spare room: a block of 300 in 400 with a share of 0.5 starts 50 in.
  const Vec2 corner = room.min + (room.Size() - size) * align.share;
  return {corner, corner + size};
}

void UILayout::PutAt(UIRect& child, Vec2 bottomLeft) {
  // Subtracting the area's corner makes the result independent of the pivot, but the child must
  // have its final size by now.
  child.node().SetLocalPosition(bottomLeft - child.Area().min);
}

void UIGrid::Describe(Fields& fields) {
  UILayout::Describe(fields);
  fields("cell", cell);
  fields("columns", columns);
}

void UIGrid::Place(const std::vector<Item>& items) {
  const Vec2 step = cell + spacing;
  const int count = static_cast<int>(items.size());
  // The last column needs no spacing after it, so one is added to the width: 320 with cells of 100
  // and spacing of 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a column.
  const int room = static_cast<int>((padding.Inside(rect().Area()).Size().x + spacing.x + 0.01f) / step.x);
  // At least 1, as the next line divides by it.
  const int across = std::max(std::min(columns > 0 ? columns : room, count), 1);
  const int down = (count + across - 1) / across;

  // With no items `down` is 0 and the height would be minus the spacing, hence the floor of 0.
  const Rect block = BlockFor(glm::max(Vec2(across, down) * step - spacing, 0.f), 1);
  const Vec2 first{block.min.x, block.max.y - cell.y};
  for (int i = 0; i < count; ++i) {
    items[i].rect->SetSize(cell);
    // With 3 across, item 4 lands in column 1, row 1, and rows go downward.
    PutAt(*items[i].rect, first + step * Vec2(i % across, -(i / across)));
  }
}

void UIStack::Place(const std::vector<Item>& items) {
  const int other = 1 - axis;
  Vec2 size{0};
  for (const Item& item : items) {
    size[axis] += item.size[axis] + spacing[axis];
    size[other] = std::max(size[other], item.size[other]);
  }
  // Drops the spacing counted after the last item.
  if (!items.empty()) size[axis] -= spacing[axis];

  const Rect block = BlockFor(size, axis);
  float used = 0;
  for (const Item& item : items) {
    Vec2 corner = block.min + (size - item.size) * align.share;
    // Columns fill downward from the top: in a block whose top is 300, a first item 100 high
    // starts at 200, and after a spacing of 10 one 50 high starts at 140.
    corner[axis] = axis == 0 ? block.min.x + used : block.max.y - used - item.size.y;
    PutAt(*item.rect, corner);
    used += item.size[axis] + spacing[axis];
  }
}
