/*
 * Runs the life of windows, keyed by the hash of their class, through two registries: all windows,
 * and those shown. A show finds or creates the window, sets its depth and background, runs its
 * hooks and any animation, then registers it as shown; a hide undoes this but keeps the window for
 * the next show. Each change to the shown registry also drops the cached top window, which is
 * worked out again on request.
 */
#include "engine/widgets/ui_canvas.h"
#include "framework/core/debuger.h"
#include "framework/resources/kx_res_mgr.h"
#include "ui/ui_manager.h"
#include "ui/window/kx_ui_helper.h"

namespace {

// Null when no animation is wanted or the window's class has none; the callers then finish the
// show or hide at once.
KX_IWindowAnimate* AnimationOf(KX_AWindow& window, bool animate) {
  return animate ? dynamic_cast<KX_IWindowAnimate*>(&window) : nullptr;
}

// The shared end of a hide, animated or not. _Internal_OnHide runs before the node is switched
// off, AfterHide once it is.
void FinishHiding(KX_AWindow& window, const WindowData& hideData) {
  window._Internal_OnHide(hideData);
  window.node().SetActive(false);
  window.AfterHide(hideData);
}

}  // namespace

template <class T>
void KX_AUIMgr<T>::Destroyed() {
  SceneSingleton<T>::Destroyed();
  m_AllWindowsDic.clear();
  m_ShownWindowsDic.clear();
}

// Key input goes to the focus window alone, which is the top one.
template <class T>
void KX_AUIMgr<T>::Frame() {
  if (KX_AWindow* focus = Base_GetCurrentFocusWindow()) focus->InputKeyUpdate();
}

// Registries

template <class T>
KX_AWindow* KX_AUIMgr<T>::Base_GetWindow(WindowClass type) const {
  const auto found = std::ranges::find(m_AllWindowsDic, GenerateWindowId(type), &Entry::id);
  return found == m_AllWindowsDic.end() ? nullptr : found->window.Get();
}

template <class T>
bool KX_AUIMgr<T>::_IsWindowShown(WindowClass type) const {
  return std::ranges::count(m_ShownWindowsDic, GenerateWindowId(type), &Entry::id) > 0;
}

// Striking first keeps one entry per class and moves a window that enters again to the end. The id
// comes from the object's real class, so it matches the one used for look-ups.
template <class T>
void KX_AUIMgr<T>::Enter(std::vector<Entry>& registry, KX_AWindow& window) {
  const size_t id = GenerateWindowId(&typeid(window));
  Strike(registry, id);
  registry.push_back({id, &window});
}

template <class T>
void KX_AUIMgr<T>::Strike(std::vector<Entry>& registry, size_t id) {
  std::erase_if(registry, [id](const Entry& entry) { return entry.id == id; });
}

template <class T>
void KX_AUIMgr<T>::MarkTopWindowDirty() {
  m_TopWindowCache = nullptr;
  m_CheckTopWindowFlag = true;
}

// The flag is separate from the cache because null is a valid answer: without it, having no top
// window would mean a new search on each call. At equal depths the window shown earlier wins,
// since the comparison is strict.
template <class T>
KX_AWindow* KX_AUIMgr<T>::Base_GetCurrentTopWindow() {
  if (std::exchange(m_CheckTopWindowFlag, false)) {
    for (const auto& [id, window] : m_ShownWindowsDic) {
      if (!window || !window->WindowProperty().allowBecomeTopWindow) continue;
      if (!m_TopWindowCache || window->MinPanelDepth > m_TopWindowCache->MinPanelDepth)
        m_TopWindowCache = window;
    }
  }
  return m_TopWindowCache.Get();
}

// Creation

template <class T>
std::string_view KX_AUIMgr<T>::GetTemplatePath(WindowClass type) {
  if (!UIResourceDefine::usePathAttribute || !type) return {};
  const std::string_view path = KX_UIAttrHelper::GetResourcePathFromAttribute(type);
  if (path.empty())
    Log::Error("can't get windowPrefabPath from Attribute! windowId = {0}", ::ClassName(*type));
  return path;
}

template <class T>
Node* KX_AUIMgr<T>::LoadTemplate(std::string_view path) {
  return path.empty() ? nullptr : KXResMgr::Instance()->Load<Node>(path);
}

// Null if the class is not a kind of KX_AWindow, and creation then fails.
template <class T>
KX_AWindow* KX_AUIMgr<T>::GetOrBindScript(Node& copy, WindowClass type) {
  return dynamic_cast<KX_AWindow*>(KX_UIHelper::GetOrAddComponent(&copy, *type));
}

template <class T>
KX_AWindow* KX_AUIMgr<T>::CreateWindow(WindowClass type) {
  const std::string_view path = GetTemplatePath(type);
  const Node* source = LoadTemplate(path);
  if (!source) {
    Debuger::LogError("Loaded window prefab is null! window = {0}, prefabPath = {1}", ::ClassName(*type),
                      path);
    return nullptr;
  }
  // Its layer is not known yet. Under the root canvas its first hooks already see the real sizes.
  UICanvas* canvas = static_cast<T*>(this)->Root();
  KX_AWindow* window = GetOrBindScript(source->Clone(canvas ? &canvas->node() : nullptr), type);
  if (!window) return nullptr;
  BeginInitWindow(*window);
  EndInitWindow(*window, false);
  return window;
}

// Moves the window into its layer, which is read here, after Init has run. It is registered before
// InitEnd, so that hook can already find it through the manager.
template <class T>
void KX_AUIMgr<T>::EndInitWindow(KX_AWindow& window, bool isExistOnInit) {
  Node* root = GetTargetWindowRoot(window.WindowProperty().windowType);
  KX_UIHelper::AddChildToTarget(root, &window.node(), !isExistOnInit, false);
  AddWindow(window);
  window.InitEnd();
}

// Shares the preparation of a show, so depth and background are set but no show hooks run. A
// window that is already shown or locked is returned as it is, still active if it was.
template <class T>
KX_AWindow* KX_AUIMgr<T>::Base_PreLoadWindow(WindowClass type) {
  const auto [proceed, window] = PrepareToShowWindow(type);
  if (proceed) window->node().SetActive(false);
  return window;
}

// Showing

template <class T>
auto KX_AUIMgr<T>::PrepareToShowWindow(WindowClass type) -> Prepared {
  KX_AWindow* window = Base_GetWindow(type);
  if (_IsWindowShown(type) || (window && window->IsLock())) return {false, window};
  if (!window) window = CreateWindow(type);
  if (!window) {
    Debuger::LogError("CreateWindow() failed! window = {0}", ::ClassName(*type));
    return {false, nullptr};
  }
  ApplyWindowShowProperty(*window);
  return {true, window};
}

template <class T>
void KX_AUIMgr<T>::ApplyWindowShowProperty(KX_AWindow& window) {
  AdjustWindowDepth(window);
  AddColliderBgForWindow(window);
}

// Puts the window just above the highest panel of its layer, but not below the layer's base. With
// a base of 100 and a highest panel of 104 it gets 105; if nothing there reaches 100, it gets 100.
// The panels are only renumbered when the value differs from the window's last one.
template <class T>
void KX_AUIMgr<T>::AdjustWindowDepth(KX_AWindow& window) {
  const UIWindowType layer = window.WindowProperty().windowType;
  Node* root = GetTargetWindowRoot(layer);
  if (!root) return;
  const int lowest =
      std::max(KX_UIHelper::GetTargetMaxPanelDepth(root, false) + 1, GetTargetWindowBaseDepth(layer));
  if (std::exchange(window.MinPanelDepth, lowest) != lowest) {
    KX_UIHelper::SetTargetMinPanelDepth(&window.node(), lowest);
  }
}

// A window that has its background from an earlier show is left alone, and AfterAddBgMask runs
// only for a newly made one.
template <class T>
void KX_AUIMgr<T>::AddColliderBgForWindow(KX_AWindow& window) {
  const UIWindowProperty& property = window.WindowProperty();
  if (window.HasColliderBg() || property.bgMaskMode == UIWindowBgMaskMode::None) return;
  bool isNew = false;
  Node* mask = KX_UIHelper::AddBgColliderToTarget(
      &window.node(), property.bgMaskMode == UIWindowBgMaskMode::Normal, isNew, property.bgMaskAlpha);
  if (!mask) Debuger::LogError("AddColliderBgForWindow() failed! window = {0}", window.ClassName());
  if (isNew) window.AfterAddBgMask(mask);
}

// BeforeShow comes before activation, _Internal_OnShow after it. AfterShow waits for the animation
// if there is one.
template <class T>
KX_AWindow* KX_AUIMgr<T>::Base_ShowWindow(WindowClass type, bool animate, UIAction onComplete,
                                          const WindowData& showData) {
  const auto [proceed, window] = PrepareToShowWindow(type);
  if (!proceed) return window;

  window->BeforeShow(showData);
  window->node().SetActive(true);
  window->_Internal_OnShow(showData);
  KX_IWindowAnimate* animation = AnimationOf(*window, animate);
  if (animation) {
    // The end may come much later, so the callback holds its own copy of the data and a Ref it can
    // test. If the window is gone by then, AfterShow is skipped but onComplete still runs.
    animation->EnterAnimation(
        showData, [shown = Ref<KX_AWindow>(window), showData, onComplete = std::move(onComplete)] {
          if (shown) shown->AfterShow(showData);
          if (onComplete) onComplete();
        });
  } else {
    window->AfterShow(showData);
  }
  // Registered before onComplete is called below, so a callback that asks for the top window gets
  // an answer that takes this one into account.
  AddShownWindow(*window);
  MarkTopWindowDirty();
  // With an animation, onComplete has been moved into its callback and must not be used here.
  if (!animation && onComplete) onComplete();
  onWindowShowImmediate(*window);
  return window;
}

// Hiding

template <class T>
auto KX_AUIMgr<T>::PrepareToHideWindow(WindowClass type) const -> Prepared {
  KX_AWindow* window = Base_GetWindow(type);
  return {_IsWindowShown(type) && window && !window->IsLock(), window};
}

template <class T>
void KX_AUIMgr<T>::Base_HideWindow(WindowClass type, bool animate, UIAction onComplete,
                                   const WindowData& hideData) {
  const auto [proceed, window] = PrepareToHideWindow(type);
  if (!proceed) return;

  window->BeforeHide(hideData);
  KX_IWindowAnimate* animation = AnimationOf(*window, animate);
  if (animation) {
    // The node stays active until the animation ends, when FinishHiding switches it off.
    animation->ExitAnimation(
        hideData, [hidden = Ref<KX_AWindow>(window), hideData, onComplete = std::move(onComplete)] {
          if (hidden) FinishHiding(*hidden, hideData);
          if (onComplete) onComplete();
        });
  } else {
    FinishHiding(*window, hideData);
  }
  // Does not wait for the animation: from here on the window no longer counts as shown and cannot
  // be the top one.
  Strike(m_ShownWindowsDic, GenerateWindowId(type));
  MarkTopWindowDirty();
  if (!animation && onComplete) onComplete();
  onWindowHideImmediate(*window);
}

// Works on a copy, as the hooks may show or hide windows and so change the registry. Animations
// are skipped.
template <class T>
void KX_AUIMgr<T>::Base_HideAllWindow(bool includeFixed) {
  std::vector<Entry> dropped = m_ShownWindowsDic;
  std::erase_if(dropped, [&](const Entry& entry) {
    return !includeFixed && entry.window && entry.window->WindowProperty().windowType == UIWindowType::Fixed;
  });
  for (const auto& [id, window] : dropped) {
    if (!window) continue;
    window->BeforeHide({});
    FinishHiding(*window, {});
  }
  // Only the copied entries are struck, so fixed windows that were spared stay registered. Entries
  // whose window is gone are cleared as well.
  for (const Entry& entry : dropped) Strike(m_ShownWindowsDic, entry.id);
  MarkTopWindowDirty();
}

// Destroying and resetting

template <class T>
void KX_AUIMgr<T>::Base_DestroyWindow(WindowClass type) {
  KX_AWindow* window = Base_GetWindow(type);
  if (!window)
    return Debuger::Log("the window is not exist, can't destroy it! window = {0}", ::ClassName(*type));
  // Unregistered first, so a handler of onWindowDestroyImmediate no longer finds the window
  // through the manager.
  Unregister(GenerateWindowId(type));
  Discard(*window);
}

// Windows marked dontDestroy are kept. The rest are all unregistered before the first is
// discarded, so no handler can look up one that is about to go.
template <class T>
void KX_AUIMgr<T>::Base_DestroyAllWindow() {
  std::vector<Entry> doomed = m_AllWindowsDic;
  std::erase_if(
      doomed, [](const Entry& entry) { return entry.window && entry.window->WindowProperty().dontDestroy; });
  for (const Entry& entry : doomed) Unregister(entry.id);
  for (const Entry& entry : doomed) {
    // Tested again because a handler may have destroyed this window in the meantime.
    if (entry.window) Discard(*entry.window);
  }
}

template <class T>
void KX_AUIMgr<T>::Unregister(size_t id) {
  Strike(m_ShownWindowsDic, id);
  Strike(m_AllWindowsDic, id);
  MarkTopWindowDirty();
}

// The signal goes out first, while the window is still whole and in its place. The caller has
// already unregistered it.
template <class T>
void KX_AUIMgr<T>::Discard(KX_AWindow& window) {
  onWindowDestroyImmediate(window);
  // Out of its layer at once, so that it no longer counts for the depths there.
  window.node().SetParent(nullptr, Node::Keep::Local);
  window.node().Destroy();
}

// Needs only that the window exists; hidden and locked ones are reset too.
template <class T>
void KX_AUIMgr<T>::Base_ResetWindow(WindowClass type, const WindowData& data) {
  KX_AWindow* window = Base_GetWindow(type);
  if (!window)
    return Debuger::Log("the window is not exist, can't reset it! window = {0}", ::ClassName(*type));
  window->ResetWindow(data);
}

// The member templates are defined in this source file, so each manager type needs an
// instantiation here to link.
template class KX_AUIMgr<UIManager>;
