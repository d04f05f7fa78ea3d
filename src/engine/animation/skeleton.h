#pragma once

#include "engine/animation/rig_player.h"

// A rig played by tracks: each call hands back the playing clip, with a speed and a completion of its own.
// A higher track overrides the bones that its clip names.
class Skeleton : public RigPlayer {
 public:
  Playback& Play(int track, std::string_view clipName, bool looping) {
    return Start(track, clipName, looping);
  }
  const Playback& Current(int track) const { return Track(track); }

  // Plays the authored clip again, if there is one.
  using RigPlayer::StartFirstClip;

  // Raises no completion.
  using RigPlayer::Stop;
};
