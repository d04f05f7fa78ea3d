/*
 * Finds, attaches, orders and masks the nodes of a window's tree. The ordering methods gather the
 * canvases and the KX_RenderSort parts below a node and sort each list, so callers can read the
 * extremes from its ends or renumber both lists in one merge. The mask is built with the other
 * helpers: it becomes the first child of the lowest canvas and fills it.
 */
#include "ui/window/kx_ui_helper.h"

#include "engine/scene/layers.h"
#include "engine/widgets/widgets.h"
#include "ui/window/gathered.h"

namespace {

// Stable, and unlike std::stable_sort it needs no buffer; the lists are short.
template <class T, class Order>
void SortBy(std::vector<T*>& list, Order order) {
  // An insertion sort: everything before `next` is in order already, upper_bound finds the place
  // behind any equal order, and rotate moves the element there. `order` may be a field or a
  // method, hence std::invoke.
  for (auto next = list.begin(); next != list.end(); ++next) {
    std::rotate(std::ranges::upper_bound(list.begin(), next, std::invoke(order, *next), {}, order), next,
                next + 1);
  }
}

}  // namespace

Component* KX_UIHelper::GetOrAddComponent(Node* node, const std::type_info& type) {
  if (!node) return nullptr;
  for (const auto& component : node->Components()) {
    // Compares the exact type, so a component of a derived class does not count as a match.
    if (typeid(*component) == type) return component.get();
  }
  const ComponentFactory factory = FindComponentFactory(ClassName(type));
  return factory ? &node->Add(factory) : nullptr;
}

Node* KX_UIHelper::FindUIRoot(Node* node) {
  UICanvas* canvas = node ? UICanvas::Of(*node) : nullptr;
  return canvas ? &canvas->Root().node() : nullptr;
}

Node* KX_UIHelper::FindDeepChild(Node* node, std::string_view name) {
  if (!node || name.empty()) return nullptr;
  const auto direct = std::ranges::find(node->Children(), name, &Node::name);
  if (direct != node->Children().end()) return *direct;
  // Searches the whole subtree of one child before the next child, so A/B/x is found before C/x
  // although it lies deeper.
  for (Node* child : node->Children()) {
    if (Node* deeper = FindDeepChild(child, name)) return deeper;
  }
  return nullptr;
}

void KX_UIHelper::AddChildToTarget(Node* target, Node* child, bool resetPosition, bool setLayerFromParent) {
  if (!target || !child) return;
  // Local values are kept, so without `resetPosition` the child takes the same offset within its
  // new parent.
  child->SetParent(target, Node::Keep::Local);
  if (resetPosition) {
    child->SetLocalScale(1);
    child->SetLocalPosition(Vec2(0));
    child->SetLocalRotation(0);
  }
  if (setLayerFromParent) SetLayer(child, target->layer);
}

void KX_UIHelper::SetLayer(Node* node, int layer) {
  if (node) node->ForEachBelow([layer](Node& below) { below.layer = layer; });
}

void KX_UIHelper::SetLayer(Node* node, std::string_view layerName) {
  // An unknown layer name changes nothing.
  if (const std::optional<int> layer = TheLayers().Find(layerName)) SetLayer(node, *layer);
}

void KX_UIHelper::FillInCanvas(UIRect* rect) {
  if (!rect) return;
  rect->SetAnchors(UIAnchors::Fill());
  rect->SetMargins({});
}

void KX_UIHelper::GetSortedPanel(Node* node, bool includeInactive, std::vector<UICanvas*>& canvases) {
  if (!node) return;
  canvases.clear();
  GatherBelow(*node, includeInactive, canvases);
  SortBy(canvases, &UICanvas::sortingOrder);
}

Node* KX_UIHelper::GetPanelDepthMaxMin(Node* node, bool isMax, bool includeInactive) {
  const Gathered<UICanvas> canvases;
  GetSortedPanel(node, includeInactive, canvases.list);
  if (canvases.list.empty()) return nullptr;
  // The sort is stable, so among equal orders the maximum is the one gathered last and the minimum
  // the one gathered first.
  return &(isMax ? canvases.list.back() : canvases.list.front())->node();
}

void KX_UIHelper::GetRenderOrderObj(Node* node, bool includeInactive, bool sort,
                                    std::vector<UICanvas*>& canvases, std::vector<KX_RenderSort*>& sorters) {
  if (!node) return;
  canvases.clear();
  sorters.clear();
  GatherBelow(*node, includeInactive, canvases);
  GatherBelow(*node, includeInactive, sorters);
  if (!sort) return;
  SortBy(canvases, &UICanvas::sortingOrder);
  SortBy(sorters, &KX_RenderSort::sortingOrder);
}

int KX_UIHelper::GetTargetMaxPanelDepth(Node* node, bool includeInactive) {
  const Gathered<UICanvas> canvases;
  const Gathered<KX_RenderSort> sorters;
  GetRenderOrderObj(node, includeInactive, true, canvases.list, sorters.list);
  return std::max(canvases.list.empty() ? -1 : canvases.list.back()->sortingOrder,
                  sorters.list.empty() ? -1 : sorters.list.back()->sortingOrder());
}

void KX_UIHelper::SetTargetMinPanelDepth(Node* node, int minDepth) {
  const Gathered<UICanvas> canvases;
  const Gathered<KX_RenderSort> sorters;
  GetRenderOrderObj(node, true, true, canvases.list, sorters.list);

  // Merges the two sorted lists; of equals, the canvas goes behind.
  int depth = minDepth;
  auto sorter = sorters.list.begin();
  // With canvases at 0 and 10, sorters at 5 and 10 and a minDepth of 100, canvas 0 gets 100,
  // sorter 5 gets 101, canvas 10 gets 102 and sorter 10 gets 103. Gaps between the old orders
  // close.
  for (UICanvas* canvas : canvases.list) {
    while (sorter != sorters.list.end() && (*sorter)->sortingOrder() < canvas->sortingOrder) {
      (*sorter++)->SetSortingOrder(depth++);
    }
    canvas->sortingOrder = depth++;
  }
  while (sorter != sorters.list.end()) (*sorter++)->SetSortingOrder(depth++);
}

Node* KX_UIHelper::AddBgColliderToTarget(Node* window, bool isTransparent, bool& isNew, float alpha) {
  isNew = false;
  if (!window) return nullptr;
  // A mask that is already there comes back unchanged, so `isTransparent` and `alpha` have no
  // effect on it.
  if (Node* authored = FindDeepChild(window, kMaskName)) return authored;

  Node* lowest = GetPanelDepthMaxMin(window, false, true);
  Node& mask = Node::Create(std::string(kMaskName));
  AddChildToTarget(lowest ? lowest : window, &mask, true, true);
  mask.SetSiblingIndex(0);
  UIImage& image = mask.Add<UIImage>();
  image.color = kBlack.WithAlpha(isTransparent ? 0 : alpha);
  // Set for a transparent mask too, since it has to catch presses even when it cannot be seen.
  image.blocks = true;
  FillInCanvas(&image.rect());
  isNew = true;
  return &mask;
}
