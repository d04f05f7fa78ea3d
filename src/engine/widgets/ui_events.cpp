/*
 * Follows fingers through hover, press, drag and release, then handles the wheel and the selected
 * node's keys. For a point, `HitAt` finds the frontmost node, `TakerOf` climbs from it to one that
 * wants the event, and `Send` delivers to the controls there. What a press found is kept in its
 * `Touch` until the finger lifts, so later events go to the same nodes wherever the finger is.
 * Gates on the way up can refuse hovering, presses, clicks, drops and keys.
 */
#include "engine/widgets/ui_events.h"

#include <tuple>

#include "engine/core/errors.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_canvas.h"

namespace {

using Kind = UIEventKind;

// How far a finger goes before a press becomes another node's drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.01f;

UIControl* AsControlFor(Component& component, Kind kind) {
  auto* control = component.IsInPlay() ? dynamic_cast<UIControl*>(&component) : nullptr;
  return control && control->Wants(kind) ? control : nullptr;
}

// The nearest node, from this one up, that wants such events.
Node* TakerOf(Node* node, Kind kind) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (AsControlFor(*component, kind)) return node;
    }
  }
  return nullptr;
}

// One refusing gate anywhere above is enough. A null node is admitted, which lets a press on
// nothing clear the selection.
bool AdmitsPresses(const Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      const auto* gate = dynamic_cast<const UIGate*>(component.get());
      if (gate && component->IsEnabled() && !gate->AdmitsPresses()) return false;
    }
  }
  return true;
}

// A handler may add components to the node, or destroy it.
void Send(Ref<Node> node, Kind kind, UIEvent event = {}) {
  event.kind = kind;
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    if (UIControl* control = AsControlFor(*node->Components()[i], kind)) {
      Guarded([&] { control->Handle(event); });
    }
  }
}

// Greater is further in front.
auto DepthOf(UICanvas& canvas) {
  const Camera* camera = canvas.Root().camera.Get();
  // Compared from left to right: a canvas without a camera beats one with a camera, whatever their
  // sorting orders; then camera depth, layer and order decide.
  return std::tuple(!camera, camera ? camera->depth : 0, canvas.sortingLayer.index, canvas.sortingOrder);
}

}  // namespace

Node* UIEvents::HitAt(Vec2 screenPoint) const {
  UICanvas* front = nullptr;
  Node* hit = nullptr;
  for (UICanvas* canvas : canvases) {
    // On equal depth the canvas that entered play later wins. A canvas becomes `front` by catching
    // the point, so one that catches nothing hides nothing.
    if (front && DepthOf(*canvas) < DepthOf(*front)) continue;
    if (Node* caught = canvas->HitAt(screenPoint)) {
      front = canvas;
      hit = caught;
    }
  }
  return hit;
}

bool UIEvents::IsFingerOverWidget(int finger) const {
  const Finger* found = Input::FindFinger(finger);
  return found && HitAt(found->position);
}

void UIEvents::Dispatch() {
  for (const Finger& finger : Input::Fingers()) Follow(finger);
  if (const std::optional<InputEvent>& wheel = Input::Wheel()) {
    Send(TakerOf(HitAt(wheel->position), Kind::Scroll), Kind::Scroll,
         {.position = wheel->position, .delta = {0, wheel->notches}});
  }
  if (selected) AddressSelection();
}

void UIEvents::Follow(const Finger& finger) {
  // A resting finger is not looked up again, so a widget that slides under it is not entered until
  // the finger moves or lifts.
  if (finger.phase == FingerPhase::Stationary) return;
  if (finger.phase == FingerPhase::Began) touches.push_back({finger.id, finger.position});
  const auto touch = std::ranges::find(touches, finger.id, &Touch::finger);
  if (touch == touches.end()) return;

  const UIEvent event{.finger = finger.id,
                      .position = finger.position,
                      .pressPosition = touch->pressPosition,
                      .delta = finger.delta};
  // With no hit, a release can still send Up and DragEnd but neither Click nor Drop.
  Node* hit = finger.phase == FingerPhase::Cancelled ? nullptr : HitAt(finger.position);
  // Hovering comes first, so a control hears Enter before Down; `Release` ends with the matching
  // Exit after Up.
  Hover(*touch, hit, event);
  if (finger.phase == FingerPhase::Began) Press(*touch, hit, event);
  if (finger.delta != Vec2(0)) Drag(*touch, event);
  if (finger.IsLifted()) {
    Release(*touch, hit, event);
    touches.erase(touch);
  }
}

void UIEvents::Hover(Touch& touch, Node* hit, const UIEvent& event) {
  Node* taker = AdmitsPresses(hit) ? TakerOf(hit, Kind::Enter) : nullptr;
  // A finger that steers or scrolls merely passes over other controls.
  if (touch.isDragging && taker != touch.dragged.Get()) taker = nullptr;
  if (taker == touch.hovered.Get()) return;
  Send(std::exchange(touch.hovered, taker), Kind::Exit, event);
  Send(taker, Kind::Enter, event);
}

void UIEvents::Press(Touch& touch, Node* hit, const UIEvent& event) {
  // A refused press leaves the touch without takers, so it stays without Down, Drag or Click even
  // if the gate opens before the finger lifts.
  if (!AdmitsPresses(hit)) return;
  // Pressing where nothing wants Select gives a null taker, which deselects.
  if (Node* taker = TakerOf(hit, Kind::Select); taker != selected.Get()) {
    Send(std::exchange(selected, taker), Kind::Deselect, event);
    Send(taker, Kind::Select, event);
  }
  // These may be three different nodes: for a button inside a dragging control, the button takes
  // Down and Click and the outer control takes Drag.
  touch.pressed = TakerOf(hit, Kind::Down);
  touch.clickable = TakerOf(hit, Kind::Click);
  touch.dragged = TakerOf(hit, Kind::Drag);
  Send(touch.pressed, Kind::Down, event);
  Send(touch.dragged, Kind::DragPrepared, event);
}

void UIEvents::Drag(Touch& touch, const UIEvent& event) {
  if (!touch.dragged) return;
  if (!touch.isDragging) {
    // A node that took both the press and the drag starts dragging at the first movement and can
    // still be clicked at the end.
    if (touch.dragged != touch.pressed) {
      // On a screen 1920 pixels high, the finger must be 19.2 pixels from where it went down.
      if (Distance(event.position, touch.pressPosition) < kDragThreshold * ScreenSize().y) return;
      touch.clickable = nullptr;
      // The pressed node gets its Up now; clearing it keeps `Release` from sending a second one.
      Send(std::exchange(touch.pressed, nullptr), Kind::Up, event);
    }
    touch.isDragging = true;
    Send(touch.dragged, Kind::DragBegin, event);
  }
  Send(touch.dragged, Kind::Drag, event);
}

void UIEvents::Release(Touch& touch, Node* hit, const UIEvent& event) {
  Send(touch.pressed, Kind::Up, event);
  if (AdmitsPresses(hit)) {
    // A click needs the finger to lift over the node that would have taken the click at the start.
    if (touch.clickable && TakerOf(hit, Kind::Click) == touch.clickable.Get()) {
      Send(touch.clickable, Kind::Click, event);
    } else if (touch.isDragging) {
      Send(TakerOf(hit, Kind::Drop), Kind::Drop, event);
    }
  }
  // DragEnd follows Drop, so the target hears of the drop while the source has yet to end its
  // drag.
  if (touch.isDragging) Send(touch.dragged, Kind::DragEnd, event);
  Hover(touch, nullptr, event);
}

void UIEvents::AddressSelection() const {
  // This goes out even behind a closed gate; the keys below do not.
  Send(selected, Kind::SelectedFrame);
  if (!AdmitsPresses(selected.Get())) return;
  constexpr Key kArrows[] = {Key::W, Key::A, Key::S, Key::D, Key::Up, Key::Left, Key::Down, Key::Right};
  // Move is sent in the frame a key goes down and does not repeat while it is held.
  if (std::ranges::any_of(kArrows, Input::WentDown)) Send(selected, Kind::Move, {.delta = Input::Axes()});
  if (Input::WentDown(Key::Space)) Send(selected, Kind::Submit);
  if (Input::WentDown(Key::Escape)) Send(selected, Kind::Cancel);
}
