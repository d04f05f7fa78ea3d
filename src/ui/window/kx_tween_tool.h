#pragma once

#include "engine/core/math.h"
#include "engine/time/ease.h"
#include "ui/window/window_types.h"

class Node;
class UIGraphic;

// Ready-made animations. Those of popups run in real time, so they play while the game is paused; the
// others run in game time.
struct KX_TweenTool {
  // Grows and shrinks the panel `bg`, and fades it if it has a UIGroup.
  static void PopupOpen(Node& bg, UIAction onComplete);
  static void PopupOpen(Node& bg, UIGraphic* bgMask, float bgMaskAlpha, UIAction onComplete);
  static void PopupClose(Node& bg, UIAction onComplete);
  static void PopupClose(Node& bg, UIGraphic* bgMask, UIAction onComplete);

  // From and to nothing, with a bounce. They activate and deactivate the panel.
  static void PopupOpen2(Node& bg, UIAction onComplete);
  static void PopupOpen2(Node& bg, UIGraphic* bgMask, UIAction onComplete);
  static void PopupClose2(Node& bg, UIAction onComplete);
  static void PopupClose2(Node& bg, UIGraphic* bgMask, UIAction onComplete);

  static void ScreenRightToCenter(Node& node, UIAction onFinish);
  static void ScreenCenterToRight(Node& node, UIAction onFinish);
  // To `scale` times its size and back.
  static void DoScaleEffect(Node& node, float scale, UIAction onFinish);

  // Fly a node with an image to a local position: low at first, or on an arc from the left or the right.
  static void DoLocalPathToTargetPos(Node& node, Vec2 target, Ease ease, UIAction onFinish);
  static void DoLocalPathToTargetPos1(Node& node, Vec2 target, Ease ease, UIAction onFinish);
  static void DoLocalPathToTargetPos2(Node& node, Vec2 target, Ease ease, UIAction onFinish);
};
