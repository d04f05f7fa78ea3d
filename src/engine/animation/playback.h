#pragma once

#include "engine/animation/pose.h"
#include "engine/core/signal.h"

class Rig;

// One playing of one clip on a track. A Ref to it tests false, and its handlers are gone, as soon as
// the track is cleared or given another clip.
class Playback : public Object {
 public:
  // Null on an empty track.
  const RigFile::Clip* Clip() const { return clip; }
  bool IsLooping() const { return looping; }
  // A one-shot that has played through; it holds its last pose.
  bool HasEnded() const { return !looping && rounds > 0; }

  // In the clip's own seconds: from 0 to its duration, and from 0 again with every loop.
  float Elapsed() const { return elapsed; }
  float Duration() const { return clip ? clip->seconds : 0; }
  // The times that the clip has played through, with the share of the current one.
  float Progress() const;

  // Multiplies the speed of its player.
  float speed = 1;
  // Raised when a one-shot ends and at the end of every loop. A handler may play another clip.
  Signal<> completed;

 private:
  friend class RigPlayer;

  void Begin(const RigFile::Clip* newClip, bool loop);
  void Advance(float seconds, const Rig& rig);
  ClipMoment Moment(float loopPhase) const;

  const RigFile::Clip* clip = nullptr;
  float elapsed = 0;
  int rounds = 0;
  bool looping = false;
};
