/*
 * Takes a window through its life: init, show, hide and destruction. Hide and Close only ask the
 * manager, which then drives the steps. The show, hide and reset steps first run the window's own
 * hook and then pass the same data to the listeners found in Init. m_IsShown and m_IsLock change
 * at fixed points of those steps, and the click handlers read the lock to drop presses during a
 * transition.
 */
#include "ui/window/kx_awindow.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/widgets.h"
#include "ui/controls/kx_ui_listeners.h"
#include "ui/controls/kx_ui_pool_handle.h"
#include "ui/ui_manager.h"
#include "ui/window/gathered.h"
#include "ui/window/kx_window_listener.h"

namespace {

constexpr float kTallScreenRatio = 1.8f;
constexpr float kNotchHeight = 44;

}  // namespace

KX_AWindow::KX_AWindow() = default;
KX_AWindow::~KX_AWindow() = default;

void KX_AWindow::Hide(bool animate) {
  if (UIManager* manager = UIManager::InstanceNotAutoCreate()) manager->HideWindow(this, animate);
}

void KX_AWindow::Hide(UIAction onComplete) {
  if (UIManager* manager = UIManager::InstanceNotAutoCreate())
    manager->HideWindow(this, std::move(onComplete));
}

void KX_AWindow::Close(bool animate) {
  // The hide may end well after this call, so the action holds a Ref, which can tell by then that
  // the window is gone, and not a raw pointer.
  const UIAction destroy = [self = Ref<KX_AWindow>(this)] {
    if (UIManager* manager = UIManager::InstanceNotAutoCreate()) manager->DestroyWindow(self.Get());
  };
  animate ? Hide(destroy) : destroy();
}

KX_UIPoolHandle& KX_AWindow::PoolSet() {
  if (!_poolSet) _poolSet = std::make_unique<KX_UIPoolHandle>(node());
  return *_poolSet;
}

bool KX_AWindow::OpeniPhoneX(UICanvas& canvas) {
  // Height over width: a screen 1125 wide and 2436 high gives 2.17 and counts as tall, while 1080
  // by 1920 gives 1.78 and does not.
  if (ScreenSize().y / ScreenSize().x < kTallScreenRatio) return false;
  UIRect& rect = canvas.node().GetOrAdd<UIRect>();
  UIMargins margins = rect.Margins();
  margins.right = 0;
  margins.top = kNotchHeight;
  rect.SetMargins(margins);
  return true;
}

void KX_AWindow::Init() {
  MinPanelDepth = 1;
  CheckComponent();
  const Gathered<KX_IWindowListener> listeners(node());
  // Kept as Refs, so a listener destroyed later is skipped. One added after Init is not told of
  // any step.
  m_WindowListenerList.assign(listeners.list.begin(), listeners.list.end());
  // The property is filled first so that OnInit can already read it.
  OnInitProperty(m_WindowProperty);
  OnInit();
  for (const auto& listener : m_WindowListenerList) {
    if (!listener) continue;
    listener->window = this;
    listener->OnWindowInit();
  }
}

void KX_AWindow::InitEnd() {
  OnInitEnd();
  for (const auto& listener : m_WindowListenerList) {
    if (listener) listener->OnWindowInitEnd();
  }
}

void KX_AWindow::BeforeShow(const WindowData& showData) {
  OnBeforeShow(showData);
  TellListeners(&KX_IWindowListener::OnWindowBeforeShow, showData);
  m_IsShown = m_IsLock = true;
}

void KX_AWindow::_Internal_OnShow(const WindowData& showData) {
  OnShow(showData);
  TellListeners(&KX_IWindowListener::OnWindowShow, showData);
}

void KX_AWindow::AfterShow(const WindowData& showData) {
  // Unlocked before the hooks run, so that OnAfterShow can already ask for the window to be hidden
  // again.
  m_IsLock = false;
  OnAfterShow(showData);
  TellListeners(&KX_IWindowListener::OnWindowAfterShow, showData);
}

void KX_AWindow::BeforeHide(const WindowData& hideData) {
  OnBeforeHide(hideData);
  TellListeners(&KX_IWindowListener::OnWindowBeforeHide, hideData);
  m_IsLock = true;
}

void KX_AWindow::_Internal_OnHide(const WindowData& hideData) {
  OnHide(hideData);
  TellListeners(&KX_IWindowListener::OnWindowHide, hideData);
}

void KX_AWindow::AfterHide(const WindowData& hideData) {
  m_IsShown = m_IsLock = false;
  OnAfterHide(hideData);
  TellListeners(&KX_IWindowListener::OnWindowAfterHide, hideData);
}

void KX_AWindow::ResetWindow(const WindowData& data) {
  OnResetWindow(data);
  TellListeners(&KX_IWindowListener::OnWindowReset, data);
}

// Calls one step on the listeners through a member pointer. The call is still virtual, so a
// listener's override is what runs.
void KX_AWindow::TellListeners(void (KX_IWindowListener::*step)(const WindowData&), const WindowData& data) {
  for (const auto& listener : m_WindowListenerList) {
    if (listener) (*listener.*step)(data);
  }
}

void KX_AWindow::InputKeyUpdate() {
  if (Input::WentDown(Key::Escape)) OnAndroidBackDown();
  OnInputKeyUpdate();
}

void KX_AWindow::AfterAddBgMask(Node* mask) {
  if (!mask) return;
  _RemoveColliderBg();
  m_BgMaskObj = mask->Get<UIImage>();
  auto& onClick = KX_UIEventListener::Get(mask)->onClick;
  // Clearing first leaves this window's handler as the only one, so a click is reported once.
  onClick.Clear();
  onClick.Add(this, [this](Node&, const UIEvent&) { _OnClickBgMask(); });
  OnAddBgMask(*mask);
}

void KX_AWindow::Started() {
  // Buttons are wired before OnStart, so those that OnStart creates do not reach OnClickButton.
  _RegisterBaseEvent();
  OnStart();
}

void KX_AWindow::_RegisterBaseEvent() {
  const Gathered<UIButton> buttons(node());
  for (UIButton* button : buttons.list) {
    button->onClick.Add(this, [this, button] { _OnButtonClick(button->node()); });
  }
}

void KX_AWindow::_OnButtonClick(Node& button) {
  if (!m_IsLock) OnClickButton(button);
}

void KX_AWindow::_OnClickBgMask() {
  if (!m_IsLock) OnClickBgMask();
}

void KX_AWindow::_RemoveColliderBg() {
  if (m_BgMaskObj) std::exchange(m_BgMaskObj, nullptr)->Destroy();
}
