/*
 * Starts clips on a small set of tracks, moves them on once a frame and draws the result through
 * the rig. Tracks hold pointers into the rig's clips, so they are stopped before the rig is
 * exchanged. For drawing, the tracks that have something to show become layers in rising order,
 * which lets higher ones override lower ones.
 */
#include "engine/animation/rig_player.h"

#include "engine/animation/rig.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/random.h"
#include "engine/graphics/bounds.h"
#include "engine/time/time.h"

namespace {

// Stands in for a clip that was not found: it lasts 0 seconds and moves nothing.
const RigFile::Clip kMissingClip;

}  // namespace

void RigPlayer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("rig", rig);
  fields("clip", clip);
  fields("loop", loop);
  fields("staggered", staggered);
  fields("speed", speed);
  fields("color", color);
  fields("scaleX", scaleX);
}

void RigPlayer::Created() {
  Drawable::Created();
  if (staggered) loopPhase = CosmeticRandom().Float();
  // A component created before this one may have chosen a clip already.
  if (!tracks[0].clip) StartFirstClip();
}

void RigPlayer::StartFirstClip() {
  if (!clip.empty()) Start(0, clip, loop);
}

Playback& RigPlayer::Start(int track, std::string_view clipName, bool looping) {
  const RigFile::Clip* found = rig->FindClip(clipName);
  if (!found) Log::Error("The rig {} has no clip '{}'", rig->name, clipName);
  Playback& playback = tracks.at(track);
  playback.Begin(found ? found : &kMissingClip, looping);
  // One above the highest track started. Stopping a single track does not lower it, so loops up to
  // it must skip tracks without a clip.
  tracksInUse = std::max(tracksInUse, track + 1);
  return playback;
}

void RigPlayer::StopAll() {
  while (tracksInUse > 0) Stop(--tracksInUse);
}

bool RigPlayer::IsPlaying() const {
  return std::ranges::any_of(tracks, [](const Playback& track) { return track.clip && !track.HasEnded(); });
}

void RigPlayer::LateFrame() {
  const float seconds = Time::Delta() * speed;
  // Clips never run backwards; a zero or negative speed holds them still.
  if (seconds <= 0) return;
  for (int track = 0; track < tracksInUse; ++track) {
    if (tracks[track].clip) tracks[track].Advance(seconds, *rig);
  }
}

// Advancing the clips reads the player up to its first track, and nothing of the node.
void RigPlayer::FetchForPass() const {
  PrefetchBytes(this, reinterpret_cast<const char*>(&tracks[1]) - reinterpret_cast<const char*>(this));
}

Affine RigPlayer::ToWorld(float scale) const {
  Affine matrix = node().ToWorld();
  // Only the axes are scaled, so the figure keeps its place and mirrors about its own origin.
  matrix.x *= scale * scaleX;
  matrix.y *= scale;
  return matrix;
}

Rect RigPlayer::Bounds() const { return rig ? BoundsOf(rig->Bounds(), ToWorld(1)) : Rect{}; }

void RigPlayer::Draw(DrawList& list) {
  if (drawsItself) DrawFigure(list, 1, kWhite, material.Get());
}

void RigPlayer::DrawFigure(DrawList& list, float scale, Color tint, const Material* shading) const {
  if (!rig) return;
  ClipMoment layers[kTracks];
  size_t count = 0;
  for (int track = 0; track < tracksInUse; ++track) {
    const Playback& playback = tracks[track];
    // Leaving out clips without motions matters: kMissingClip is not in the rig's list, and
    // Rig::Draw finds a single layer's samples by its clip's position there.
    if (playback.clip && !playback.clip->motions.empty()) layers[count++] = playback.Moment(loopPhase);
  }
  rig->Draw(list, {layers, count}, ToWorld(scale), color * tint, shading);
}

void RigPlayer::SetRig(Rig& newRig) {
  // The old rig's clips would give wrong indices in the new one.
  StopAll();
  rig = &newRig;
}
