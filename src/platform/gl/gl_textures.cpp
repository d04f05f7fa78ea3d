#include "platform/gl/gl_textures.h"

namespace {

void Upload(const BakedTexture& texture) {
  const BakedTexture::Levels levels = texture.Pixels(GlTextures::kSmallestLevel);
  for (GLint level = 0; level <= GlTextures::kSmallestLevel; ++level) {
    const ImageData& image = levels[level];
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GlTextures::kSmallestLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Upload(const EditableTexture& texture) {
  texture.TakeChangedRows();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               texture.Row(0));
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

void Create(const Texture& texture) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  switch (texture.kind()) {
    case Texture::Kind::Baked:
      return Upload(static_cast<const BakedTexture&>(texture));
    case Texture::Kind::Editable:
      return Upload(static_cast<const EditableTexture&>(texture));
    case Texture::Kind::RenderTarget:
      return glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.width(), texture.height());
  }
}

}  // namespace

struct GlTextures::Copy final : DeviceTexture {
  explicit Copy(std::weak_ptr<Alive> owner) : owner(std::move(owner)) { glGenTextures(1, &id); }
  ~Copy() override {
    if (owner.expired()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &id);
  }

  std::weak_ptr<Alive> owner;
  GLuint id = 0;
  GLuint framebuffer = 0;
};

GlTextures::GlTextures() : white(1, 1, [] { return ImageData(1, 1, {255, 255, 255, 255}); }) {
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

GlTextures::Copy& GlTextures::BindCopy(const Texture& texture) {
  if (auto* copy = static_cast<Copy*>(texture.onDevice.get()); copy && !copy->owner.expired()) {
    glBindTexture(GL_TEXTURE_2D, copy->id);
    if (texture.kind() == Texture::Kind::Editable)
      UploadChanges(static_cast<const EditableTexture&>(texture));
    return *copy;
  }
  auto copy = std::make_unique<Copy>(alive);
  glBindTexture(GL_TEXTURE_2D, copy->id);
  Create(texture);
  texture.onDevice = std::move(copy);
  return static_cast<Copy&>(*texture.onDevice);
}
