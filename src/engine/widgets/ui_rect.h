#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

struct Value;

// A point of a rectangle, in shares of its size from the bottom left. In content: [x, y], or Center,
// Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft or BottomRight.
struct UISpot {
  void Read(const Value& value);

  Vec2 share{0.5f};
};

// The part of the parent that a rectangle holds on to; along an axis where the two corners differ it
// stretches. In content: a spot's name, [minX, minY, maxX, maxY], Fill, Across or Down (stretched through
// the middle), or TopEdge, BottomEdge, LeftEdge or RightEdge (stretched along that edge).
struct UIAnchors {
  static constexpr UIAnchors Fill() { return {Vec2(0), Vec2(1)}; }
  void Read(const Value& value);

  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

// Distances inward from a rectangle's edges. In content: [left, top, right, bottom], or one number.
struct UIMargins {
  void Read(const Value& value);
  Rect Inside(const Rect& area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }

  float left = 0, top = 0, right = 0, bottom = 0;
};

// Gives a node a rectangle that follows its parent's, in canvas units with y up. The node's local
// position is where the pivot lies, and may be set or tweened freely: the rectangle keeps whatever
// distance from its anchors that leaves. Every change takes effect at once, on inactive nodes too.
class UIRect final : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec2 Size() const { return size; }
  // In the node's own space, whose origin is the pivot.
  Rect Area() const { return {-pivot.share * size, (1.f - pivot.share) * size}; }
  // The upright rectangle around it in the world.
  Rect WorldArea() const;
  Vec2 Pivot() const { return pivot.share; }

  // These keep the anchors and the pivot's place.
  void SetSize(Vec2 newSize);
  void SetWidth(float width) { SetSize({width, size.y}); }
  void SetHeight(float height) { SetSize({size.x, height}); }

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // From the anchors to the edges. `auto m = rect.Margins(); m.top += 88; rect.SetMargins(m);` lowers the
  // top edge alone.
  UIMargins Margins() const;
  void SetMargins(const UIMargins& margins);

  // Keeps the anchored position and the margins' sum.
  void SetAnchors(UIAnchors newAnchors);

  // For a root canvas, whose size the screen decides; none gives the say back to the anchors.
  void Impose(std::optional<Vec2> imposed);

 private:
  void Created() override { Arrange(); }
  void Reparented() override { Arrange(); }

  void Arrange();
  static void ArrangeBelow(Node& node);
  void TakeAuthoredValues();
  Rect AnchorArea() const;

  UIAnchors anchors;
  UISpot pivot;
  Vec2 authoredOffset{0};
  std::optional<Vec2> authoredSize;
  UIMargins authoredMargins;

  bool isArranged = false;
  Vec2 beyondAnchors{0};  // the size, less that of the anchors' area
  Vec2 anchorPoint{0};    // in the parent's space
  Vec2 size{0};
  Rect arrangedArea;  // what the children were last fitted to
  std::optional<Vec2> imposedSize;
};
