/*
 * Finds or adds a widget's rectangle on first use, and builds a node's context from the root
 * downward, so that its widgets act on what their ancestors have already imposed.
 */
#include "engine/widgets/widget.h"

#include "engine/scene/node.h"
#include "engine/widgets/ui_rect.h"

UIRect& Widget::rect() const {
  if (!knownRect) knownRect = &node().GetOrAdd<UIRect>();
  return *knownRect;
}

UIContext ContextOf(const Node& node) {
  UIContext context = node.Parent() ? ContextOf(*node.Parent()) : UIContext{};
  for (const auto& component : node.Components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (widget && widget->IsInPlay()) widget->Impose(context);
  }
  return context;
}
