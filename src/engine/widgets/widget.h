#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class DrawList;
class UIRect;

// What the widgets above a node impose on it.
struct UIContext {
  float alpha = 1;
  std::optional<Rect> clip;  // in the world
  bool takesPointer = true;
};

// A component that its canvas draws or asks about the pointer, parents first and siblings in order.
// An override of Created must call this class's.
class Widget : public Component {
 public:
  // The node's rectangle, which is added if the template has none.
  UIRect& rect() const;

  // Changes the context of this node and of those below it.
  virtual void Impose(UIContext&) const {}
  virtual void Draw(DrawList&, const UIContext&) {}
  // Whether a press at a point of the node's own space stops here.
  virtual bool Catches(Vec2) const { return false; }

 protected:
  void Created() override { rect(); }

 private:
  mutable Ref<UIRect> knownRect;
};

// The context of a node, its own widgets included.
UIContext ContextOf(const Node& node);
