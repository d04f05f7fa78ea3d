/*
 * Keeps a GPU copy of each bound texture in that texture's `onDevice`. Every bind goes through
 * BindCopy, which makes a missing copy, replaces that of baked art once finer levels are decoded,
 * and sends the changed rows of an edited texture. While a copy's `wanted` is finer than its
 * `uploaded`, the old levels are drawn. The upload helpers act on whatever is bound to
 * GL_TEXTURE_2D, so binding comes first.
 */
#include "platform/gl/gl_textures.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Storage for all its levels at once: given one level at a time, the driver would keep each apart and
// then copy them into a texture of its own.
void Upload(const BakedTexture& texture, BakedTexture::LevelRange range) {
  const BakedTexture::Levels levels = texture.Pixels(range);
  // A chain ends at one texel: a small texture has fewer levels than asked for.
  const auto longestSide = static_cast<unsigned>(std::max(levels[0].width, levels[0].height));
  // The bit width is the length of a full chain: a longest side of 5 has 3 levels, of 5, 2 and 1
  // texels. glTexStorage2D rejects a higher count.
  const auto count = static_cast<GLsizei>(std::min<size_t>(levels.size(), std::bit_width(longestSide)));
  glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, levels[0].width, levels[0].height);
  for (GLint level = 0; level < count; ++level) {
    const ImageData& image = levels[level];
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
  }
  // Picks one nearest level and filters within it, the rule that FinestLevelShown and the device's
  // check for enlarged art count on.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Upload(const EditableTexture& texture) {
  // Called to reset the record of changes: the whole texture goes up here, so UploadChanges need
  // not send those rows again.
  texture.TakeChangedRows();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               texture.Row(0));
  // The single channel is read as all four, so a byte of 255 samples as opaque white and 0 as
  // fully transparent.
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void UploadChanges(const EditableTexture& texture) {
  const auto [first, end] = texture.TakeChangedRows();
  if (first == end) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width(), end - first, GL_RED, GL_UNSIGNED_BYTE,
                  texture.Row(first));
}

void Create(const Texture& texture, BakedTexture::LevelRange levels) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // GL's default filter expects a full mipmap chain, without which a texture of one level would
  // count as incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  switch (texture.kind()) {
    case Texture::Kind::Baked:
      return Upload(static_cast<const BakedTexture&>(texture), levels);
    case Texture::Kind::Editable:
      return Upload(static_cast<const EditableTexture&>(texture));
    case Texture::Kind::RenderTarget:
      return glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.width(), texture.height());
  }
}

}  // namespace

struct GlTextures::Copy final : DeviceTexture {
  Copy(std::weak_ptr<Alive> owner, int level) : owner(std::move(owner)), uploaded(level), wanted(level) {
    glGenTextures(1, &id);
  }
  ~Copy() override {
    if (owner.expired()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &id);
  }

  std::weak_ptr<Alive> owner;
  // The finest levels of baked art: on the GPU, and being decoded while it is finer.
  int uploaded;
  int wanted;
  GLuint id = 0;
  GLuint framebuffer = 0;
};

int GlTextures::FinestLevelShown(Vec2 surface, Vec2 artPicture) {
  if (artPicture.x <= 0 || artPicture.y <= 0) return 0;
  // Texels a pixel, as a power of two; of a picture in another shape than the art's, the side that
  // shows more detail.
  const float lod = -std::log2(std::max(surface.x / artPicture.x, surface.y / artPicture.y));
  // A surface of 540 x 960 for art of 1080 x 1920 has a lod of 1, and ceil(1.5) - 1 gives level 1.
  // A tie goes to the finer level: a lod of exactly 1.5 also gives 1.
  const int level = lod <= 0.5f ? 0 : static_cast<int>(std::ceil(lod + 0.5f)) - 1;
  return std::min(level, static_cast<int>(kSmallestLevel));
}

GlTextures::GlTextures() : white(1, 1, [] { return ImageData(1, 1, {255, 255, 255, 255}); }) {
  // Rows of one-byte texels are packed without padding, whereas GL's default assumes that each
  // starts at a multiple of four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void GlTextures::Bind(const Texture* texture) { BindCopy(texture ? *texture : white); }

GLuint GlTextures::FramebufferOf(const RenderTexture& texture) {
  Copy& copy = BindCopy(texture);
  if (!copy.framebuffer) {
    glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.id, 0);
  }
  return copy.framebuffer;
}

int GlTextures::FinestLevelOf(const Texture& texture) const {
  const auto* copy = static_cast<const Copy*>(texture.onDevice.get());
  // Gives the level wanted, not the one uploaded, so that enlarged art is not asked for again
  // while it is being decoded.
  return copy && texture.kind() == Texture::Kind::Baked ? copy->wanted : 0;
}

bool GlTextures::AwaitsDetail(const Texture& texture) const {
  const auto* copy = static_cast<const Copy*>(texture.onDevice.get());
  return copy && texture.kind() == Texture::Kind::Baked && copy->wanted < copy->uploaded;
}

void GlTextures::ShowInFullDetail(const Texture& texture) {
  auto* copy = static_cast<Copy*>(texture.onDevice.get());
  if (!copy || texture.kind() != Texture::Kind::Baked || copy->wanted == 0) return;
  copy->wanted = 0;
  static_cast<const BakedTexture&>(texture).Prefetch({0, kSmallestLevel});
}

GlTextures::Copy& GlTextures::BindCopy(const Texture& texture) {
  auto* copy = static_cast<Copy*>(texture.onDevice.get());
  // A copy whose owner has gone names a texture of another context, so it is made anew.
  if (!copy || copy->owner.expired()) return Remake(texture, finestLevel);
  if (texture.kind() == Texture::Kind::Baked) {
    const auto& baked = static_cast<const BakedTexture&>(texture);
    if (finestLevel < copy->wanted) {  // the surface has grown
      copy->wanted = finestLevel;
      baked.Prefetch({finestLevel, kSmallestLevel});
    }
    // Waits for the decoding to end before replacing the copy. A coarser `finestLevel` changes
    // nothing here: finer levels already uploaded are kept.
    if (copy->wanted < copy->uploaded && !baked.IsBeingFetched()) return Remake(texture, copy->wanted);
  }
  glBindTexture(GL_TEXTURE_2D, copy->id);
  if (texture.kind() == Texture::Kind::Editable) UploadChanges(static_cast<const EditableTexture&>(texture));
  return *copy;
}

// The new copy is bound and filled before the assignment destroys the old one, so it stays bound
// on return. References to the old copy are invalid from then on.
GlTextures::Copy& GlTextures::Remake(const Texture& texture, int firstLevel) {
  auto made = std::make_unique<Copy>(alive, firstLevel);
  glBindTexture(GL_TEXTURE_2D, made->id);
  Create(texture, {firstLevel, kSmallestLevel});
  texture.onDevice = std::move(made);
  return static_cast<Copy&>(*texture.onDevice);
}
