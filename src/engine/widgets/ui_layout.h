#pragma once

#include <vector>

#include "engine/widgets/ui_rect.h"
#include "engine/widgets/widget.h"

// Places the active children that have a rectangle, again whenever they or their sizes have changed.
class UILayout : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList&, const UIContext&) override { Refresh(); }

  // For code that needs the children's places before the end of the frame.
  void Refresh();

 protected:
  struct Item {
    bool operator==(const Item&) const = default;

    Ref<UIRect> rect;
    Vec2 size;
  };

  virtual void Place(const std::vector<Item>& items) = 0;
  // Where a block of that size goes. With `fits`, the rectangle first takes its length along `axis`.
  Rect BlockFor(Vec2 size, int axis);
  static void PutAt(UIRect& child, Vec2 bottomLeft);

  Vec2 spacing{0};
  UIMargins padding;
  UISpot align;

 private:
  void LateFrame() override { Refresh(); }
  void Gather(std::vector<Item>& items) const;

  bool fits = false;

  std::vector<Item> present;
  std::vector<Item> placed;
  Rect placedArea;
};

// Rows of equal cells, from the top left.
class UIGrid final : public UILayout {
 public:
  void Describe(Fields& fields) override;

 private:
  void Place(const std::vector<Item>& items) override;

  Vec2 cell{100};
  int columns = 0;  // 0 is as many as there is room for
};

// Children of any size, one after another.
class UIStack : public UILayout {
 protected:
  explicit UIStack(int axis) : axis(axis) {}

 private:
  void Place(const std::vector<Item>& items) override;

  int axis;
};

// From left to right.
class UIRow final : public UIStack {
 public:
  UIRow() : UIStack(0) {}
};

// From top to bottom.
class UIColumn final : public UIStack {
 public:
  UIColumn() : UIStack(1) {}
};
