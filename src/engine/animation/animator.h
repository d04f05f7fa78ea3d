#pragma once

#include "engine/animation/rig_player.h"

// A rig played by states: each layer is in the state named after its clip. A higher layer overrides the
// bones that its clip names, until an empty clip replaces it. Leaving play resets all the layers.
class Animator : public RigPlayer {
 public:
  // A number that stands for a state's name, in any rig.
  static int HashOf(std::string_view state);

  // Always from the start.
  void Play(std::string_view state, int layer = 0, bool looping = false) { Start(layer, state, looping); }
  void Play(int stateHash, int layer = 0, bool looping = false);

  bool IsInState(std::string_view state, int layer = 0) const;
  // 0 at the start of the layer's state and 1 once it has played through; a loop counts on.
  float NormalizedTime(int layer = 0) const { return Track(layer).Progress(); }

 protected:
  void Deactivated() override;
};
