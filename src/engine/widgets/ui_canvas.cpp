/*
 * Fits canvases to the camera's view or the screen, and walks the nodes below one to draw widgets
 * or find what a point hits. `Fit` runs on creation, enabling and reparenting and again late in
 * the frame; it gives scale and position to a root alone. `Draw` and `HitAt` share one walk, so
 * what is drawn last is also frontmost for the pointer.
 */
#include "engine/widgets/ui_canvas.h"

#include "engine/assets/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_events.h"
#include "engine/widgets/ui_rect.h"

REGISTER_COMPONENT(UICanvas);
REGISTER_COMPONENT(UICanvasScaler);
REGISTER_COMPONENT(UIRaycaster);

UICanvas* UICanvas::Of(const Node& node) { return node.GetAbove<UICanvas>(); }

void UICanvas::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("camera", camera);
}

UICanvas& UICanvas::Root() {
  UICanvas* above = node().Parent() ? Of(*node().Parent()) : nullptr;
  return above ? above->Root() : *this;
}

float UICanvas::ScaleFactor() {
  const auto* scaler = Root().node().Get<UICanvasScaler>();
  return scaler ? scaler->ScaleFor(ScreenSize()) : 1;
}

Vec2 UICanvas::ScreenUnits() { return ScreenSize() / ScaleFactor(); }

Vec2 UICanvas::ScreenToWorld(Vec2 point) {
  const Camera* eye = Root().camera.Get();
  return eye ? eye->ScreenToWorld(point) : point;
}

Vec2 UICanvas::WorldToScreen(Vec2 point) {
  const Camera* eye = Root().camera.Get();
  return eye ? eye->WorldToScreen(point) : point;
}

void UICanvas::Fit() {
  UICanvas& root = Root();
  isOverlay = !root.camera;
  node().layer = root.node().layer;
  UIRect& rect = node().GetOrAdd<UIRect>();
  if (&root != this) return rect.Impose({});

  const Rect view = camera ? camera->View() : Rect{{0, 0}, ScreenSize()};
  rect.Impose(ScreenUnits());
  const Vec2 inherited = node().Parent() ? node().Parent()->WorldScale() : Vec2(1);
  // Dividing by the inherited scale cancels what the parents apply. On a 540 by 960 screen with no
  // camera and a scale factor of 0.5, the rectangle is 1080 by 1920 units and the scale comes out
  // as 0.5.
  const Vec2 scale = view.Size() / rect.Size() / inherited;
  const Vec2 position = view.min + view.Size() * rect.Pivot();
  // Setting either would have every widget work out its place again.
  if (scale != node().LocalScale()) node().SetLocalScale(scale);
  if (position != node().Position()) node().SetPosition(position);
}

void UICanvas::Enabled() {
  Drawable::Enabled();
  Fit();
  TheUIEvents().Add(*this);
}

void UICanvas::Disabled() {
  // The event list keeps a bare pointer, which must not outlive the canvas.
  TheUIEvents().Remove(*this);
  Drawable::Disabled();
}

void UICanvas::Reparented() {
  Drawable::Reparented();
  Fit();
}

template <class Visitor>
void UICanvas::ForEachWidget(Visitor visit) {
  Walk(node(), node().Parent() ? ContextOf(*node().Parent()) : UIContext{}, visit);
}

template <class Visitor>
void UICanvas::Walk(Node& from, UIContext context, Visitor& visit) {
  onNode.clear();
  for (const auto& component : from.Components()) {
    // Another canvas keeps its node and all below it to itself, even while disabled, since this
    // comes before the in-play test.
    if (typeid(*component) == typeid(UICanvas) && component.get() != this) return;
    if (typeid(*component) == typeid(UIRect) || !component->IsInPlay()) continue;
    if (auto* widget = dynamic_cast<Widget*>(component.get())) onNode.push_back(widget);
  }
  // All impose before the first visit, so a group listed after an image on the same node still
  // fades it. The recursion shares `onNode`, so it must be done with before the children refill
  // it.
  for (const Widget* widget : onNode) widget->Impose(context);
  for (Widget* widget : onNode) visit(*widget, context);
  for (Node* child : from.Children()) {
    if (child->IsActive()) Walk(*child, context, visit);
  }
}

void UICanvas::Draw(DrawList& list) {
  ForEachWidget([&](Widget& widget, const UIContext& context) {
    if (context.alpha <= 0) return;
    list.SetClip(context.clip);
    widget.Draw(list, context);
  });
}

Node* UICanvas::HitAt(Vec2 screenPoint) {
  const auto* raycaster = node().GetAbove<UIRaycaster>();
  if (!raycaster || !raycaster->IsInPlay()) return nullptr;

  const Vec2 point = ScreenToWorld(screenPoint);
  Node* hit = nullptr;
  // There is no early exit: a later match lies in front and replaces the earlier one.
  ForEachWidget([&](const Widget& widget, const UIContext& context) {
    if (!context.takesPointer || (context.clip && !context.clip->Contains(point))) return;
    const Vec2 scale = widget.node().WorldScale();
    // A scale of zero has no inverse. One mirrored axis makes the product negative and catches
    // nothing; two make it positive again.
    if (scale.x * scale.y > 0 && widget.Catches(widget.node().ToWorld().Inverse().Point(point))) {
      hit = &widget.node();
    }
  });
  return hit;
}

void UICanvasScaler::Describe(Fields& fields) {
  fields("reference", reference);
  fields("match", match);
}

float UICanvasScaler::ScaleFor(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / reference;
  // A weighted geometric mean: ratios of 0.5 and 1 give 0.5 at match 0, about 0.71 at 0.5 and 1 at
  // match 1.
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void UICanvasScaler::SetMatch(float value) {
  match = Clamp01(value);
  if (auto* canvas = node().Get<UICanvas>()) canvas->Fit();
}
