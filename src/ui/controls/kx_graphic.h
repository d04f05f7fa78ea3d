#pragma once

#include "engine/widgets/ui_graphic.h"

// Draws nothing, and stops presses.
class KXGraphic final : public UIGraphic {
 public:
  KXGraphic() { blocks = true; }
};
