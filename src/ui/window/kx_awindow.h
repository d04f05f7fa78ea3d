#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/ui_control.h"
#include "ui/window/kx_aui_tween.h"
#include "ui/window/ui_res_path.h"
#include "ui/window/ui_window_property.h"

class KX_IWindowListener;
class KX_UIPoolHandle;
class UIImage;

// A window with opening and closing animations. Each must call `onComplete` exactly once, at its end.
class KX_IWindowAnimate {
 public:
  virtual void EnterAnimation(const WindowData& showData, UIAction onComplete) = 0;
  virtual void ExitAnimation(const WindowData& hideData, UIAction onComplete) = 0;

 protected:
  ~KX_IWindowAnimate() = default;
};

// The base of every window. The manager drives it through the On... hooks. While a show or a hide is
// under way it is locked: it cannot be shown or hidden, and nothing in it can be pressed.
// A window's source file names its template with REGISTER_WINDOW.
class KX_AWindow : public KX_AUITween, public UIGate {
 public:
  KX_AWindow();
  ~KX_AWindow() override;

  void Hide(bool animate = true);
  void Hide(UIAction onComplete);
  // Destroys the window, after hiding it when `animate`.
  virtual void Close(bool animate);

  // From the start of a show to the end of a hide.
  bool IsShown() const { return m_IsShown; }
  bool IsLock() const { return m_IsLock; }
  void Lock() { m_IsLock = true; }
  void UnLock() { m_IsLock = false; }
  bool AdmitsPresses() const final { return !m_IsLock; }

  const UIWindowProperty& WindowProperty() const { return m_WindowProperty; }
  bool HasColliderBg() const { return static_cast<bool>(m_BgMaskObj); }
  KX_UIPoolHandle& PoolSet();
  // On a tall screen, lowers the canvas's top edge to clear a notch and answers true.
  static bool OpeniPhoneX(UICanvas& canvas);

  // The steps, for the manager.
  void Init();
  void InitEnd();
  void BeforeShow(const WindowData& showData);
  void _Internal_OnShow(const WindowData& showData);
  void AfterShow(const WindowData& showData);
  void BeforeHide(const WindowData& hideData);
  void _Internal_OnHide(const WindowData& hideData);
  void AfterHide(const WindowData& hideData);
  void ResetWindow(const WindowData& data);
  void InputKeyUpdate();
  void AfterAddBgMask(Node* mask);

  int MinPanelDepth = 0;  // the lowest sorting order that the manager gave its canvases

 protected:
  virtual void OnInitProperty(UIWindowProperty& property) = 0;
  virtual void OnInit() {}
  // Once it lies in its layer and is registered.
  virtual void OnInitEnd() {}
  virtual void OnAddBgMask(Node&) {}

  // Not yet shown, locked or activated.
  virtual void OnBeforeShow(const WindowData&) {}
  // Active, before the opening animation.
  virtual void OnShow(const WindowData&) {}
  virtual void OnAfterShow(const WindowData&) {}
  virtual void OnBeforeHide(const WindowData&) {}
  // After the closing animation, still active.
  virtual void OnHide(const WindowData&) {}
  virtual void OnAfterHide(const WindowData&) {}

  // For the buttons that the window had when it started.
  virtual void OnClickButton(Node&) {}
  virtual void OnClickBgMask() {}
  virtual void OnResetWindow(const WindowData&) {}
  // These two only reach the focus window.
  virtual void OnInputKeyUpdate() {}
  virtual void OnAndroidBackDown() {}

  virtual void OnCreated() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateFrame() {}
  virtual void OnDestroyWindow() {}

  void Created() override { OnCreated(); }
  void Started() override;
  void Frame() override { OnUpdate(); }
  void LateFrame() override { OnLateFrame(); }
  void Destroyed() override { OnDestroyWindow(); }

  Ref<UIImage> m_BgMaskObj;  // the mask that the manager made

 private:
  void TellListeners(void (KX_IWindowListener::*step)(const WindowData&), const WindowData& data);
  void _RegisterBaseEvent();
  void _OnButtonClick(Node& button);
  void _OnClickBgMask();
  void _RemoveColliderBg();

  UIWindowProperty m_WindowProperty;
  bool m_IsShown = false;
  bool m_IsLock = false;
  std::vector<Ref<KX_IWindowListener>> m_WindowListenerList;
  std::unique_ptr<KX_UIPoolHandle> _poolSet;
};
