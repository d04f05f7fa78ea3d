#pragma once

#include "engine/scene/component.h"

class PlayerController;

// Marks the collider where the hero can be hit; attacks recognise the hero by it.
class PlayerHurtCheck : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<PlayerController> mPlayer;
};
