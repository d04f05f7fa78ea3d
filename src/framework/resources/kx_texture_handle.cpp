/*
 * Finds a texture by comparing names in list order, passing over null entries; the list itself is
 * exposed as a field through Describe.
 */
#include "framework/resources/kx_texture_handle.h"

#include "engine/assets/fields.h"
#include "engine/graphics/texture.h"

REGISTER_COMPONENT(KXTextureHandle);

void KXTextureHandle::Describe(Fields& fields) { fields("textures", textures); }

Texture* KXTextureHandle::GetTexture(std::string_view textureName) const {
  for (const Ref<Texture>& texture : textures) {
    if (texture && texture->name == textureName) return texture.Get();
  }
  return nullptr;
}
