#include "engine/animation/animator.h"

#include "engine/animation/rig.h"

REGISTER_COMPONENT(Animator);

int Animator::HashOf(std::string_view state) {
  return static_cast<int>(std::hash<std::string_view>()(state));
}

void Animator::Play(int stateHash, int layer, bool looping) {
  if (const Rig* figure = GetRig()) {
    for (const Rig::Clip& state : figure->Clips()) {
      if (HashOf(state.name) == stateHash) return Play(state.name, layer, looping);
    }
  }
  Play('#' + std::to_string(stateHash), layer, looping);
}

bool Animator::IsInState(std::string_view state, int layer) const {
  return Track(layer).Clip() && Track(layer).Clip()->name == state;
}

// A pooled copy must not come back in the middle of its last life's overlay.
void Animator::Deactivated() {
  RigPlayer::Deactivated();
  StopAll();
  StartFirstClip();
}
