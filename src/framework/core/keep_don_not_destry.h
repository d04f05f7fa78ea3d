#pragma once

#include "engine/scene/component.h"

// Keeps its node when another scene is loaded.
class KeepDonNotDestry : public Component {
 protected:
  void Created() override;
};
