#pragma once

#include "engine/widgets/ui_graphic.h"

class RigPlayer;

// Shows the Skeleton or Animator of its node in a window, with the figure's origin on the pivot and one art
// pixel to a canvas unit. Disabling the player holds the pose; disabling this hides it.
class UIRig : public UIGraphic {
 public:
  void Draw(DrawList& list, const UIContext& context) override;

 protected:
  void Created() override;

 private:
  Ref<RigPlayer> player;
};
