/*
 * Works out a rectangle's size and place from its parent's and passes changes down the tree.
 * Content is read into authored values, which the first Arrange turns into live ones: the size
 * beyond the anchors' area and the node's local position. Later changes to size, margins or
 * anchors alter the live values and arrange again. Each setter first makes sure that the authored
 * values have been taken, since taking them afterwards would overwrite or shift what it set.
 */
#include "engine/widgets/ui_rect.h"

#include "engine/assets/fields.h"
#include "engine/graphics/bounds.h"
#include "engine/widgets/ui_graphic.h"

REGISTER_COMPONENT(UIRect);

namespace {

constexpr Vec2 kDefaultSize{100};

struct NamedAnchors {
  std::string_view name;
  UIAnchors anchors;
};

constexpr UIAnchors Spot(float x, float y) { return {{x, y}, {x, y}}; }

constexpr NamedAnchors kNamedAnchors[] = {
    {"TopLeft", Spot(0, 1)},
    {"Top", Spot(0.5f, 1)},
    {"TopRight", Spot(1, 1)},
    {"Left", Spot(0, 0.5f)},
    {"Center", Spot(0.5f, 0.5f)},
    {"Right", Spot(1, 0.5f)},
    {"BottomLeft", Spot(0, 0)},
    {"Bottom", Spot(0.5f, 0)},
    {"BottomRight", Spot(1, 0)},
    {"Fill", UIAnchors::Fill()},
    {"Across", {{0, 0.5f}, {1, 0.5f}}},
    {"Down", {{0.5f, 0}, {0.5f, 1}}},
    {"TopEdge", {{0, 1}, {1, 1}}},
    {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}},
};

UIAnchors AnchorsNamed(const Value& name) {
  const auto found = std::ranges::find(kNamedAnchors, name.Text(), &NamedAnchors::name);
  // Nothing may run on after Fail, as `found` is past the end of the table here.
  if (found == std::end(kNamedAnchors)) name.Fail("'" + name.Text() + "' is no place in a rectangle");
  return found->anchors;
}

Vec4 ReadFour(const Value& value) {
  Vec4 numbers;
  ReadValue(numbers, value);
  return numbers;
}

}  // namespace

void UISpot::Read(const Value& value) {
  if (value.kind == Value::Kind::List) return ReadValue(share, value);
  const UIAnchors named = AnchorsNamed(value);
  // Names that stretch, such as Fill or TopEdge, have two different corners and give no single
  // point.
  if (named.min != named.max) value.Fail("a single point is needed here");
  share = named.min;
}

void UIAnchors::Read(const Value& value) {
  if (value.kind != Value::Kind::List) {
    *this = AnchorsNamed(value);
    return;
  }
  const Vec4 shares = ReadFour(value);
  *this = {{shares.x, shares.y}, {shares.z, shares.w}};
}

void UIMargins::Read(const Value& value) {
  const Vec4 sides = value.kind == Value::Kind::List ? ReadFour(value) : Vec4(value.Number());
  *this = {sides.x, sides.y, sides.z, sides.w};
}

void UIRect::Describe(Fields& fields) {
  fields("anchor", anchors);
  fields("pivot", pivot);
  fields("at", authoredOffset);
  fields("size", authoredSize);
  fields("margin", authoredMargins);
  fields.Carry(isArranged);
  fields.Carry(beyondAnchors);
  fields.Carry(anchorPoint);
  fields.Carry(size);
  fields.Carry(arrangedArea);
}

Rect UIRect::WorldArea() const { return BoundsOf(Area(), node().ToWorld()); }

void UIRect::SetSize(Vec2 newSize) {
  if (!isArranged) Arrange();
  // Only the difference from the anchors' area is kept: where that is 300 wide, a width of 280 is
  // stored as -20 and so still follows the parent.
  beyondAnchors = newSize - AnchorArea().Size();
  Arrange();
}

Vec2 UIRect::AnchoredPosition() const { return node().LocalPosition() - anchorPoint; }

void UIRect::SetAnchoredPosition(Vec2 position) {
  if (!isArranged) Arrange();
  node().SetLocalPosition(anchorPoint + position);
}

UIMargins UIRect::Margins() const {
  // The anchors' own size cancels out. With -30 beyond the anchors, a pivot of 0.5 and an anchored
  // position of 5, the left margin is 5 + 15 = 20 and the right one -(20 - 30) = 10.
  const Vec2 low = AnchoredPosition() - beyondAnchors * pivot.share;
  const Vec2 high = -(low + beyondAnchors);
  return {low.x, high.y, high.x, low.y};
}

void UIRect::SetMargins(const UIMargins& margins) {
  if (!isArranged) Arrange();
  // Insetting an empty rectangle leaves just the margins' share: left 20 and right 10 give edges
  // at 20 and -10, a size of -30. The negative size is meant, being what the anchors' area loses.
  const Rect edges = margins.Inside({});
  beyondAnchors = edges.Size();
  SetAnchoredPosition(edges.min + beyondAnchors * pivot.share);
  Arrange();
}

void UIRect::SetAnchors(UIAnchors newAnchors) {
  // The old anchor point must be known before the anchors change, so that the Arrange below can
  // move the node by the difference.
  if (!isArranged) Arrange();
  anchors = newAnchors;
  Arrange();
}

void UIRect::Impose(std::optional<Vec2> imposed) {
  if (std::exchange(imposedSize, imposed) != imposed) Arrange();
}

void UIRect::Arrange() {
  const bool isFirst = !std::exchange(isArranged, true);
  if (isFirst) TakeAuthoredValues();

  const Rect held = AnchorArea();
  const Vec2 point = held.min + held.Size() * pivot.share;
  // AnchoredPosition still measures from the old anchor point, so this must come before the point
  // is replaced. A node at 60 with its point moving from 50 to 80 goes to 90.
  if (point != anchorPoint) node().SetLocalPosition(AnchoredPosition() + point);
  anchorPoint = point;
  size = imposedSize.value_or(held.Size() + beyondAnchors);

  // Area is relative to the pivot, so a mere move leaves the children alone. The first pass goes
  // down even if the area equals the initial one.
  if (std::exchange(arrangedArea, Area()) != Area() || isFirst) ArrangeBelow(node());
}

void UIRect::ArrangeBelow(Node& node) {
  for (Node* child : node.Children()) {
    auto* rect = child->Get<UIRect>();
    // Nodes without a rectangle are looked through, so that rectangles deeper down are reached
    // too.
    rect ? rect->Arrange() : ArrangeBelow(*child);
  }
}

void UIRect::TakeAuthoredValues() {
  const auto* graphic = node().Get<UIGraphic>();
  beyondAnchors = authoredSize.value_or(graphic ? graphic->NativeSize() : kDefaultSize);
  Vec2 offset = authoredOffset;
  const Rect edges = authoredMargins.Inside({});
  for (int axis : {0, 1}) {
    // An axis that does not stretch keeps the authored size and ignores the margins; one that
    // stretches takes its size from the margins alone.
    if (anchors.min[axis] == anchors.max[axis]) continue;
    beyondAnchors[axis] = edges.Size()[axis];
    offset[axis] += edges.min[axis] + beyondAnchors[axis] * pivot.share[axis];
  }
  node().SetLocalPosition(node().LocalPosition() + offset);
}

Rect UIRect::AnchorArea() const {
  const UIRect* parent = node().Parent() ? node().Parent()->Get<UIRect>() : nullptr;
  // With no rectangle directly above, the anchors hold on to an empty area at the origin, and the
  // size is all beyondAnchors.
  if (!parent) return {};
  // Measured in the parent's own space, like the child's local position. A parent 200 wide with
  // its pivot in the middle starts at -100, so an anchor at 0.25 lies at -50.
  const Vec2 corner = parent->Area().min;
  return {corner + parent->size * anchors.min, corner + parent->size * anchors.max};
}
