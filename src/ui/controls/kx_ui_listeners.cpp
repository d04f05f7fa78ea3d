/*
 * Lets code listen to the interface events of a node by way of a component on it. The Get
 * functions obtain the listener for a node, and the Handle methods sort incoming events by kind.
 * KX_UIEventListener folds paired kinds into one signal with a flag, while SpriteClickHelper has a
 * separate handler for each kind.
 */
#include "ui/controls/kx_ui_listeners.h"

#include "ui/window/kx_ui_helper.h"

REGISTER_COMPONENT(KX_UIEventListener);
REGISTER_COMPONENT(KX_UIClickListener);
REGISTER_COMPONENT(KX_UIPressListener);
REGISTER_COMPONENT(SpriteClickHelper);

// Subscribers can call this repeatedly for one node, as the helper is asked for an existing
// listener before a new one.
KX_UIEventListener* KX_UIEventListener::Get(Node* node) {
  return KX_UIHelper::GetOrAddComponent<KX_UIEventListener>(node);
}

KX_UIClickListener* KX_UIClickListener::Get(Node* node) {
  return KX_UIHelper::GetOrAddComponent<KX_UIClickListener>(node);
}

KX_UIPressListener* KX_UIPressListener::Get(Node* node) {
  return KX_UIHelper::GetOrAddComponent<KX_UIPressListener>(node);
}

SpriteClickHelper* SpriteClickHelper::Get(Node* node) {
  return KX_UIHelper::GetOrAddComponent<SpriteClickHelper>(node);
}

// Every signal passes the node along, so one handler can serve many nodes and still tell them
// apart.
void KX_UIEventListener::Handle(const UIEvent& event) {
  using enum UIEventKind;
  switch (event.kind) {
    case Enter:
    case Exit:
      // The flag is true on entering and false on leaving, so subscribers must check it.
      return onHover(node(), event.kind == Enter, event);
    case Down:
    case Up:
      // Likewise true when the press begins and false when it ends.
      return onPress(node(), event.kind == Down, event);
    case Click:
      return onClick(node(), event);
    case DragBegin:
      return onBeginDrag(node(), event);
    case Drag:
      return onDrag(node(), event);
    case DragEnd:
      return onEndDrag(node(), event);
    // The remaining kinds, such as scrolling and selection, have no signal here and are dropped.
    default:
      return;
  }
}

void SpriteClickHelper::Handle(const UIEvent& event) {
  using enum UIEventKind;
  // There is no default case, so a compiler that checks switches over enums can point out a kind
  // added later without a handler.
  switch (event.kind) {
    case Enter:
      return __OnPointerEnter(event);
    case Exit:
      return __OnPointerExit(event);
    case Down:
      return __OnPointerDown(event);
    case Up:
      return __OnPointerUp(event);
    case Click:
      return __OnPointerClick(event);
    // Kept apart from DragBegin, so a handler can prepare for a drag that may never start.
    case DragPrepared:
      return __OnInitializePotentialDrag(event);
    case DragBegin:
      return __OnBeginDrag(event);
    case Drag:
      return __OnDrag(event);
    case DragEnd:
      return __OnEndDrag(event);
    case Drop:
      return __OnDrop(event);
    case Scroll:
      return __OnScroll(event);
    case Select:
      return __OnSelect(event);
    case Deselect:
      return __OnDeselect(event);
    case SelectedFrame:
      return __OnUpdateSelected(event);
    case Move:
      return __OnMove(event);
    case Submit:
      return __OnSubmit(event);
    case Cancel:
      return __OnCancel(event);
  }
}
