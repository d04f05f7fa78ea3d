#pragma once

#include <array>
#include <string>

#include "engine/animation/playback.h"
#include "engine/graphics/drawable.h"

// Plays a rig's clips on a few tracks, in game time, and draws the figure: the common part of Skeleton
// and Animator. While it is disabled it is hidden and its clips stand still; `speed` 0 only stops them.
class RigPlayer : public Drawable {
 public:
  static constexpr int kTracks = 3;

  RigPlayer() { drawsOnAnyThread = true; }

  void Describe(Fields& fields) override;

  const Rig* GetRig() const { return rig.Get(); }
  // Stops every track.
  void SetRig(Rig& newRig);
  const std::string& FirstClip() const { return clip; }
  // Whether a track holds a clip that has not ended.
  bool IsPlaying() const;
  void StartFirstClip();
  // Raises no completion.
  void StopAll();

  Rect Bounds() const override;
  void Draw(DrawList& list) override;
  // For whatever shows the figure in this component's place. `scale` and `tint` multiply its own.
  void DrawFigure(DrawList& list, float scale, Color tint, const Material* shading) const;

  float speed = 1;
  Color color;
  // Scales the figure about its origin; -1 mirrors it.
  float scaleX = 1;
  // Off where a window draws it.
  bool drawsItself = true;

 protected:
  void Created() override;

  // A clip that the rig lacks is logged as an error and ends at once, so nothing waits for it forever.
  Playback& Start(int track, std::string_view clipName, bool looping);
  void Stop(int track) { tracks.at(track).Begin(nullptr, false); }
  const Playback& Track(int track) const { return tracks.at(track); }

 private:
  void LateFrame() override;
  void FetchForPass() const override;
  Affine ToWorld(float scale) const;

  Ref<Rig> rig;
  // How far ahead loops are drawn, as a share of the clip. It has no bearing on their timing.
  float loopPhase = 0;
  int tracksInUse = 0;
  std::array<Playback, kTracks> tracks;

  std::string clip;  // Plays on track 0 from the start, if given.
  bool loop = true;
  // Gives this copy a phase of its own, so that a crowd does not march in step.
  bool staggered = true;
};
