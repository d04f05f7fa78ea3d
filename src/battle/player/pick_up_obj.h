#pragma once

#include "engine/scene/component.h"

// A circle around the hero that sets the pickups it touches flying.
class PickUpObj : public Component {
 protected:
  void TriggerEntered(Collider& other) override;
  void TriggerStayed(Collider& other) override { TriggerEntered(other); }
};

// The circle for experience, which the magnet widens. Only its layer tells it from the other.
class PickUpExpObj : public PickUpObj {};
