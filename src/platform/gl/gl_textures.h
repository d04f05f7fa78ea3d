#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

// Puts textures on the GPU when they are first drawn and keeps edited ones up to date. Baked art is first
// uploaded in the levels that the surface samples where art is drawn texel for pixel at the size it is
// made for: on a surface half that size, the full-size level (three quarters of the texels) is read only
// by art drawn enlarged. Art that is drawn enlarged is decoded again with its finer levels.
class GlTextures {
 public:
  // Art is shown at a quarter of its texels at the least; smaller levels would mix an atlas's sprites.
  static constexpr GLint kSmallestLevel = 2;

  // The finest level that drawing art made for `artPicture` (texel for pixel) into a picture of `surface`
  // pixels samples, by the rule with which the GPU picks the nearest level. 0 for an empty `artPicture`.
  static int FinestLevelShown(Vec2 surface, Vec2 artPicture);

  GlTextures();

  // Baked art is uploaded from this level on. Art already uploaded from a coarser one is decoded again,
  // and drawn as it is until then.
  void SetFinestLevel(int level) { finestLevel = level; }
  BakedTexture::LevelRange Levels() const { return {finestLevel, kSmallestLevel}; }

  // Binds to the active texture unit. Null binds plain white.
  void Bind(const Texture* texture);
  // Puts it on the GPU ahead of its first draw.
  void Prepare(const Texture& texture) { BindCopy(texture); }
  GLuint FramebufferOf(const RenderTexture& texture);

  // The finest level that bound baked art has, or is being decoded in; 0 for any other texture.
  int FinestLevelOf(const Texture& texture) const;
  // For bound baked art that is drawn larger than its levels hold: decodes all of them, and puts them on
  // the GPU once they are ready.
  void ShowInFullDetail(const Texture& texture);
  // Whether bound art is drawn from coarser levels than it needs, while the finer ones are decoded.
  bool AwaitsDetail(const Texture& texture) const;

 private:
  struct Copy;
  struct Alive {};

  Copy& BindCopy(const Texture& texture);
  Copy& Remake(const Texture& texture, int firstLevel);

  // Textures may outlive the device. Their copies watch this, and leave an ended context alone.
  std::shared_ptr<Alive> alive = std::make_shared<Alive>();
  BakedTexture white;
  int finestLevel = 0;
};
