#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "engine/graphics/texture.h"

// Puts textures on the GPU when they are first drawn and keeps edited ones up to date.
class GlTextures {
 public:
  // Art is shown at a quarter of its texels at the least; smaller levels would mix an atlas's sprites.
  static constexpr GLint kSmallestLevel = 2;

  GlTextures();

  // Binds to the active texture unit. Null binds plain white.
  void Bind(const Texture* texture);
  // Puts it on the GPU ahead of its first draw.
  void Prepare(const Texture& texture) { BindCopy(texture); }
  GLuint FramebufferOf(const RenderTexture& texture);

 private:
  struct Copy;
  struct Alive {};

  Copy& BindCopy(const Texture& texture);

  // Textures may outlive the device. Their copies watch this, and leave an ended context alone.
  std::shared_ptr<Alive> alive = std::make_shared<Alive>();
  BakedTexture white;
};
