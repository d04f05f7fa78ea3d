/*
 * Moves a clip's time on and reports where it stands. Advance settles elapsed and rounds before it
 * dispatches completed, so handlers see the finished state and may begin another clip.
 */
#include "engine/animation/playback.h"

#include "engine/animation/rig.h"
#include "engine/core/errors.h"
#include "engine/time/time.h"

float Playback::Progress() const {
  if (HasEnded()) return 1;
  return static_cast<float>(rounds) + (Duration() > 0 ? elapsed / Duration() : 0);
}

void Playback::Begin(const RigFile::Clip* newClip, bool loop) {
  Expire();
  Renew();
  completed.Clear();
  clip = newClip;
  // A clip of no length cannot loop, as Advance divides by its seconds.
  looping = loop && Duration() > 0;
  elapsed = 0;
  rounds = 0;
  speed = 1;
}

void Playback::Advance(float seconds, const Rig& rig) {
  if (HasEnded()) return;
  elapsed += std::max(seconds * speed, 0.f);
  if (elapsed + Time::kTolerance < clip->seconds) return;

  if (looping) {
    // One long step may finish several rounds: 5 seconds into a clip of 2 adds 2 rounds and leaves
    // 1 second.
    const float finished = std::floor((elapsed + Time::kTolerance) / clip->seconds);
    rounds += static_cast<int>(finished);
    elapsed = std::max(elapsed - finished * clip->seconds, 0.f);
  } else {
    rounds = 1;
    elapsed = clip->seconds;
  }

  completed.Dispatch([](auto&& call) { Guarded(call); });
  // A handler that played or cleared something has the last word.
  if (!HasEnded()) return;
  if (const RigFile::Clip* next = rig.ClipAfter(*clip)) Begin(next, true);
}

ClipMoment Playback::Moment(float loopPhase) const {
  const float share = clip->seconds > 0 ? elapsed / clip->seconds : 1;
  if (!looping) return {clip, share};
  // Wraps past the end: a share of 0.8 with a phase of 0.5 gives 0.3.
  return {clip, share + loopPhase - (share + loopPhase >= 1 ? 1.f : 0.f)};
}
