#pragma once

#include "engine/scene/component.h"
#include "ui/window/window_types.h"

class KX_AWindow;

// A component at or below a window that hears each of its steps, after the window itself.
class KX_IWindowListener {
 public:
  virtual void OnWindowInit() {}
  virtual void OnWindowInitEnd() {}
  virtual void OnWindowBeforeShow(const WindowData&) {}
  virtual void OnWindowShow(const WindowData&) {}
  virtual void OnWindowAfterShow(const WindowData&) {}
  virtual void OnWindowBeforeHide(const WindowData&) {}
  virtual void OnWindowHide(const WindowData&) {}
  virtual void OnWindowAfterHide(const WindowData&) {}
  virtual void OnWindowReset(const WindowData&) {}

  Ref<KX_AWindow> window;

 protected:
  ~KX_IWindowListener() = default;
};

class KX_WindowListener : public Component, public KX_IWindowListener {};

// A part of a window that its owner initialises.
class KX_AView : public Component {
 public:
  void Init() { OnInit(); }

 protected:
  virtual void OnInit() {}
};
