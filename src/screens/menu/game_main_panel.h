// What the main menu asks of its tabs. They are not windows: the menu passes its own steps on to them.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(GameMainPanelType, Battle, Rank, Shop, Training, Setting);

// How far the menu's parts keep from the edges of a screen with a notch, in canvas units.
inline constexpr float kNotchInset = 88;

class IGameMainPanel {
 public:
  // While the menu is being created.
  virtual void PanelInit() = 0;
  // Once the window manager knows the menu.
  virtual void OnPanelInitEnd() {}
  virtual void OnBeforeShow() = 0;
  virtual void OnAfterShow() {}
  virtual void OnBeforeHide() {}
  virtual void OnAfterHide() {}
  virtual void OnPanelDestory() {}
  virtual GameMainPanelType GetGameMainPanelType() const = 0;

 protected:
  ~IGameMainPanel() = default;
};

// A tab that can ask for a red dot on its menu item.
class IRedPointWindow {
 public:
  virtual bool CheckRedPointState() = 0;

 protected:
  ~IRedPointWindow() = default;
};
