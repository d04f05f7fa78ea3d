#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class UICanvas;
class UIRect;

// Something other than a canvas that has to sort among a window's canvases.
class KX_RenderSort {
 public:
  virtual int sortingOrder() = 0;
  virtual void SetSortingOrder(int order) = 0;

 protected:
  ~KX_RenderSort() = default;
};

// How windows are placed, stacked and masked. "Below" a node includes the node, and a missing node gives
// nothing.
struct KX_UIHelper {
  static constexpr std::string_view kMaskName = "_WindowBg";

  template <class T>
  static T* GetOrAddComponent(Node* node) {
    return node ? &node->GetOrAdd<T>() : nullptr;
  }
  // Only registered components can be added.
  static Component* GetOrAddComponent(Node* node, const std::type_info& type);

  static Node* FindUIRoot(Node* node);
  // A direct child wins over a deeper node of that name.
  static Node* FindDeepChild(Node* node, std::string_view name);
  template <class T>
  static T* FindDeepChild(Node* node, std::string_view name) {
    Node* found = FindDeepChild(node, name);
    return found ? found->Get<T>() : nullptr;
  }

  static void AddChildToTarget(Node* target, Node* child, bool resetPosition, bool setLayerFromParent);
  // Of everything below.
  static void SetLayer(Node* node, int layer);
  static void SetLayer(Node* node, std::string_view layerName);
  static void FillInCanvas(UIRect* rect);

  // Sorted lists begin with the lowest order.
  static void GetSortedPanel(Node* node, bool includeInactive, std::vector<UICanvas*>& canvases);
  static Node* GetPanelDepthMaxMin(Node* node, bool isMax, bool includeInactive);
  static void GetRenderOrderObj(Node* node, bool includeInactive, bool sort, std::vector<UICanvas*>& canvases,
                                std::vector<KX_RenderSort*>& sorters);
  // -1 when nothing below sorts.
  static int GetTargetMaxPanelDepth(Node* node, bool includeInactive);
  // Numbers the canvases and sorters below from `minDepth` up, keeping their order.
  static void SetTargetMinPanelDepth(Node* node, int minDepth);

  // The window's mask, which is made unless it has one.
  static Node* AddBgColliderToTarget(Node* window, bool isTransparent, bool& isNew, float alpha);
};
