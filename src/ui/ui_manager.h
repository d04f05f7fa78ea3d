#pragma once

#include <map>

#include "ui/window/kx_aui_mgr.h"

class UICamera;
class UICanvasScaler;

// The window manager. It owns the UI root, makes each window from its template when it is first needed
// and stacks it above the others of its layer.
class UIManager final : public KX_AUIMgr<UIManager> {
 public:
  // With both flags off, a plain look-up: null for a window that was never created.
  template <class T>
  T* GetWindow(bool autoCreateIfNotExist = false, bool autoShowIfNotShown = false) {
    T* window = static_cast<T*>(Base_GetWindow(&typeid(T)));
    const bool show = window ? autoShowIfNotShown && !window->IsShown() : autoCreateIfNotExist;
    return show ? ShowWindow<T>() : window;
  }

  // True from the start of the opening animation to the start of the closing one.
  template <class T>
  bool IsWindowShown() const {
    return _IsWindowShown(&typeid(T));
  }

  // Showing gives the window even when it is refused, and null when it cannot be created.

  template <class T>
  T* ShowWindow(const WindowData& showData = {}) {
    return ShowWindow<T>(true, showData);
  }
  template <class T>
  T* ShowWindow(bool animate, const WindowData& showData) {
    return static_cast<T*>(Base_ShowWindow(&typeid(T), animate, {}, showData));
  }
  template <class T>
  T* ShowWindow(UIAction onComplete, const WindowData& showData) {
    return static_cast<T*>(Base_ShowWindow(&typeid(T), true, std::move(onComplete), showData));
  }
  KX_AWindow* ShowWindow(WindowClass type);
  KX_AWindow* ShowWindowNamed(std::string_view className);
  // In game time.
  template <class T>
  void ShowWindowDelay(float delay, WindowData showData = {}) {
    StartRoutine(ShowAfter(delay, &typeid(T), std::move(showData)));
  }

  template <class T>
  void HideWindow(bool animate = true, const WindowData& hideData = {}) {
    Base_HideWindow(&typeid(T), animate, {}, hideData);
  }
  template <class T>
  void HideWindow(UIAction onComplete, const WindowData& hideData) {
    Base_HideWindow(&typeid(T), true, std::move(onComplete), hideData);
  }
  void HideWindow(WindowClass type);
  void HideWindow(KX_AWindow* window, bool animate, const WindowData& hideData = {});
  void HideWindow(KX_AWindow* window, UIAction onComplete, const WindowData& hideData = {});
  template <class T>
  void HideWindowAndDestroy() {
    HideWindow<T>([this] { StartRoutine(DestroyNextFrame(&typeid(T))); }, {});
  }
  // At once, locked or not.
  void HideAllWindow(bool includeFixed) { Base_HideAllWindow(includeFixed); }

  // Creates the window and leaves it inactive.
  template <class T>
  T* PreLoadWindow() {
    return static_cast<T*>(Base_PreLoadWindow(&typeid(T)));
  }
  template <class T>
  void ResetWindow(const WindowData& data = {}) {
    Base_ResetWindow(&typeid(T), data);
  }
  template <class T>
  void DestroyWindow() {
    Base_DestroyWindow(&typeid(T));
  }
  void DestroyWindow(KX_AWindow* window);
  void DestroyAllWindow() { Base_DestroyAllWindow(); }

  KX_AWindow* GetCurrentTopWindow() { return Base_GetCurrentTopWindow(); }
  // In the order in which they were shown.
  std::vector<KX_AWindow*> GetAllShownWindows() const;

  // The screen's size in canvas units.
  Vec2 GetCanvasActiveSize() const;
  Vec2 GetCanvasDesignResolution() const;
  UICanvas* Root() const { return m_uiRootCanvas.Get(); }
  UICamera* uiCamera() const { return m_uiCamera.Get(); }

 protected:
  void Created() override;
  void Destroyed() override;
  void OnInit() override;
  Node* GetTargetWindowRoot(UIWindowType layer) override;
  int GetTargetWindowBaseDepth(UIWindowType layer) override;

 private:
  struct WindowRootInfo {
    Ref<Node> root;  // made on first use
    int startDepth = 0;
  };

  void InitUIRoot();
  void InitUICamera();
  void InitWindowRoot();
  void InitExistWindows();
  Routine ShowAfter(float delay, WindowClass type, WindowData showData);
  Routine DestroyNextFrame(WindowClass type);

  Ref<Node> uiRootTrans;
  Ref<UICanvas> m_uiRootCanvas;
  Ref<UICanvasScaler> m_uiRootCanvasScaler;
  Ref<UICamera> m_uiCamera;
  std::map<UIWindowType, WindowRootInfo> m_WindowRootDic;
};
