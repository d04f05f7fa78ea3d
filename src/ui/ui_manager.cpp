/*
 * Supplies the window sequences of KX_AUIMgr with their surroundings: the UI root, its canvas and
 * camera, and one parent node and base depth per layer. OnInit finds or clones the root, then
 * records the layers, then takes in the windows that already stand below the root. The public
 * calls mostly turn a window, class or name into a WindowClass and pass it to the Base_ methods.
 */
#include "ui/ui_manager.h"

#include <stdexcept>

#include "engine/scene/world.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_rect.h"
#include "framework/helpers/game_util.h"
#include "ui/effects/ui_camera.h"
#include "ui/window/gathered.h"
#include "ui/window/kx_ui_helper.h"

REGISTER_COMPONENT(UIManager);

namespace {

constexpr std::string_view kUIRootName = "UI Root";
constexpr std::string_view kUICameraName = "UICamera";

// The walk is not cut short after a match, so the test on found is what keeps the first one, in
// root order.
template <class Test>
Node* FindActiveNode(Test test) {
  Node* found = nullptr;
  for (Node* root : TheScene().Roots()) {
    root->ForEachBelow([&](Node& node) {
      if (!found && node.IsActive() && test(node)) found = &node;
    });
  }
  return found;
}

// The parent is required because FindUIRootInScene returns it as the UI root.
bool HoldsRootCanvas(const Node& node) {
  auto* canvas = node.Get<UICanvas>();
  return canvas && node.Parent() && canvas->IsRoot() &&
         std::ranges::count(UIResourceDefine::excludeTagsForUIRoot, node.tag) == 0;
}

Node* FindUIRootInScene() {
  if (Node* named = FindActiveNode([](const Node& node) { return node.name == kUIRootName; })) return named;
  Node* canvas = FindActiveNode(HoldsRootCanvas);
  return canvas ? canvas->Parent() : nullptr;
}

// Looks at the direct children alone, not at the parent itself or at deeper nodes.
template <class T>
T* FirstInChildren(const Node& parent) {
  for (Node* child : parent.Children()) {
    if (T* found = child->Get<T>()) return found;
  }
  return nullptr;
}

}  // namespace

KX_AWindow* UIManager::ShowWindow(WindowClass type) {
  return type ? Base_ShowWindow(type, true, {}, {}) : nullptr;
}

KX_AWindow* UIManager::ShowWindowNamed(std::string_view className) {
  return ShowWindow(KX_UIAttrHelper::FindWindowClass(className));
}

void UIManager::HideWindow(WindowClass type) {
  if (type) Base_HideWindow(type, true, {}, {});
}

// The class comes from the object itself, so a pointer to the base type still reaches the right
// registry entry.
void UIManager::HideWindow(KX_AWindow* window, bool animate, const WindowData& hideData) {
  if (window) Base_HideWindow(&typeid(*window), animate, {}, hideData);
}

void UIManager::HideWindow(KX_AWindow* window, UIAction onComplete, const WindowData& hideData) {
  if (window) Base_HideWindow(&typeid(*window), true, std::move(onComplete), hideData);
}

void UIManager::DestroyWindow(KX_AWindow* window) {
  if (window) Base_DestroyWindow(&typeid(*window));
}

// The data is taken by value, as the routine outlives the call that started it. A negative delay
// counts as 0.
Routine UIManager::ShowAfter(float delay, WindowClass type, WindowData showData) {
  co_yield Seconds(std::max(delay, 0.f));
  Base_ShowWindow(type, true, {}, showData);
}

// Started by a hide's completion callback. Without an animation, Base_HideWindow still uses the
// window after that callback, so destruction waits a frame.
Routine UIManager::DestroyNextFrame(WindowClass type) {
  co_yield NextFrame();
  Base_DestroyWindow(type);
}

std::vector<KX_AWindow*> UIManager::GetAllShownWindows() const {
  std::vector<KX_AWindow*> windows;
  for (const Entry& entry : m_ShownWindowsDic) {
    if (entry.window) windows.push_back(entry.window.Get());
  }
  return windows;
}

// Falls back to the screen's size while there is no canvas.
Vec2 UIManager::GetCanvasActiveSize() const {
  return m_uiRootCanvas ? m_uiRootCanvas->ScreenUnits() : ScreenSize();
}

Vec2 UIManager::GetCanvasDesignResolution() const {
  return m_uiRootCanvasScaler ? m_uiRootCanvasScaler->reference : ScreenSize();
}

void UIManager::Created() {
  KX_AUIMgr::Created();
  node().MakePersistent();
}

void UIManager::Destroyed() {
  KX_AUIMgr::Destroyed();
  m_WindowRootDic.clear();
}

// The order matters. The canvas size is handed over as a function, so it can be given before the
// canvas exists. The root must be known before the camera and windows are searched for below it,
// and the layers must be recorded before existing windows are sorted into them.
void UIManager::OnInit() {
  GameUtil::ProvideUICanvasSize(*this, [this] { return GetCanvasActiveSize(); });
  InitUIRoot();
  InitUICamera();
  InitWindowRoot();
  InitExistWindows();
  uiRootTrans->MakePersistent();
}

// A root in the scene wins over the template. Its canvas must sit on a direct child, or start-up
// fails; the scaler may be missing, which GetCanvasDesignResolution allows for.
void UIManager::InitUIRoot() {
  if (uiRootTrans) return;
  uiRootTrans = FindUIRootInScene();
  if (!uiRootTrans) {
    const Node* source = LoadTemplate(UIResourceDefine::uiRootTemplatePath);
    if (!source) throw std::runtime_error("UIManager : Can not find UIRoot!");
    uiRootTrans = &source->Clone();
    uiRootTrans->name = kUIRootName;
  }
  m_uiRootCanvas = FirstInChildren<UICanvas>(*uiRootTrans);
  if (!m_uiRootCanvas) throw std::runtime_error("UIManager : Can not find Canvas Root!");
  m_uiRootCanvasScaler = m_uiRootCanvas->node().Get<UICanvasScaler>();
}

// A node with the camera's name decides the matter; the children are searched only if there is
// none and no camera is set yet.
void UIManager::InitUICamera() {
  if (const Node* named = uiRootTrans->Find(kUICameraName)) {
    m_uiCamera = named->Get<UICamera>();
  } else if (!m_uiCamera) {
    m_uiCamera = FirstInChildren<UICamera>(*uiRootTrans);
  }
}

// A layer's numeric value is its base depth, so changing the enum's values changes the stacking.
// The nodes come later, from GetTargetWindowRoot.
void UIManager::InitWindowRoot() {
  for (UIWindowType layer : EnumMembers<UIWindowType>())
    m_WindowRootDic[layer].startDepth = static_cast<int>(layer);
}

// The windows are listed before any is touched, because EndInitWindow gives them new parents and
// would change the tree during the walk. Those already active also need a depth and background, as
// no show has prepared them.
void UIManager::InitExistWindows() {
  const Gathered<KX_AWindow> windows(*uiRootTrans);
  for (KX_AWindow* window : windows.list) {
    BeginInitWindow(*window);
    EndInitWindow(*window, true);
    if (window->node().IsActiveSelf()) ApplyWindowShowProperty(*window);
  }
}

Node* UIManager::GetTargetWindowRoot(UIWindowType layer) {
  const auto found = m_WindowRootDic.find(layer);
  if (found == m_WindowRootDic.end()) return nullptr;
  // A reference into the map, so the node made below is remembered for the next call.
  Ref<Node>& root = found->second.root;
  if (!root) {
    root = &Node::Create(std::string(EnumName(layer)) + "Root");
    KX_UIHelper::AddChildToTarget(&m_uiRootCanvas->node(), root.Get(), true, true);
    KX_UIHelper::FillInCanvas(&root->Add<UIRect>());
  }
  return root.Get();
}

// A layer that was not recorded starts at 1.
int UIManager::GetTargetWindowBaseDepth(UIWindowType layer) {
  const auto found = m_WindowRootDic.find(layer);
  return found == m_WindowRootDic.end() ? 1 : found->second.startDepth;
}
