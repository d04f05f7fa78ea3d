#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Texture;

// Carries textures to be looked up by name.
class KXTextureHandle : public Component {
 public:
  void Describe(Fields& fields) override;
  // The first of that name; null when there is none.
  Texture* GetTexture(std::string_view textureName) const;

  std::vector<Ref<Texture>> textures;
};
