#pragma once

#include <span>

#include "engine/animation/pose.h"
#include "engine/assets/asset.h"
#include "engine/graphics/draw_list.h"

// A cut-out figure with its clips, from "Rigs/". Every clip is sampled when the rig is loaded, so drawing
// one member of a crowd is a table look-up and one transform for each part.
class Rig : public Asset {
 public:
  using Clip = RigFile::Clip;

  static std::unique_ptr<Rig> Load(const AssetFile& file);
  explicit Rig(RigFile authored);

  const std::vector<Clip>& Clips() const { return file.clips; }
  // Null when there is none.
  const Clip* FindClip(std::string_view clipName) const;
  const Clip* ClipAfter(const Clip& clip) const;

  // Around every pose of every clip, in world units.
  const Rect& Bounds() const { return bounds; }

  // `matrix` maps the rig's world units into the list's space. Later layers override earlier ones.
  void Draw(DrawList& list, std::span<const ClipMoment> layers, const Affine& matrix, Color tint,
            const Material* material) const;

 private:
  // A bone that has a sprite.
  struct Part {
    int bone;
    const Texture* texture;
    Rect box;
    Rect uv;
  };

  struct PlacedPart {
    Affine quad;  // Maps the unit square onto the sprite.
    Rgba8 color;
  };

  struct SampledClip {
    size_t first;  // Into `samples`.
    int lastFrame;
  };

  void FindSprites();
  void SampleClips();
  void Place(std::span<const ClipMoment> layers, PlacedPart* placed) const;
  void Emit(DrawList& list, const PlacedPart* placed, const Affine& matrix, Color tint,
            const Material* material) const;

  RigFile file;
  std::vector<Part> parts;
  std::vector<SampledClip> sampledClips;  // By clip index.
  std::vector<PlacedPart> samples;        // Frame by frame; the first is the pose as drawn.
  Rect bounds;
};
