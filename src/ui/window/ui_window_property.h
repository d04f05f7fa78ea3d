#pragma once

#include "engine/core/enum_names.h"

// The layers that windows are stacked in. Each value is also the layer's first sorting order.
NAMED_ENUM(UIWindowType, Bottom = 2, Fixed = 10, Normal = 100, Normal2 = 200, Popup = 300, Board = 400,
           Popup2 = 500, Top = 800, Top2 = 1000, Top3 = 2000, Debug = 5000);

// What stops presses behind a window: nothing, a clear mask or a black one.
NAMED_ENUM(UIWindowBgMaskMode, None, Normal, Black);

// What a window asks of the manager.
struct UIWindowProperty {
  UIWindowType windowType = UIWindowType::Normal;
  UIWindowBgMaskMode bgMaskMode = UIWindowBgMaskMode::None;
  float bgMaskAlpha = 0.6f;  // of a black mask
  bool dontDestroy = false;  // survives DestroyAllWindow
  bool allowBecomeTopWindow = true;
};
