#pragma once

#include <memory>
#include <string>

#include "engine/graphics/image_effect.h"
#include "engine/graphics/material.h"

// Makes the bright parts of its camera's picture glow, by shrinking them step by step and adding them back.
class Bloom final : public ImageEffect {
 public:
  void Describe(Fields& fields) override;
  void Apply(DrawList& list, RenderTexture& source, RenderTexture& destination) override;

  std::string bloom = "Bloom";  // the shader
  int Interations = 4;          // each doubles the glow's reach; at most 8 count
  float Threshold = 1;
  float SoftThreshold = 0.5f;
  float Intensity = 1;

 private:
  enum Pass { firstPass, downPass, upPass, mixPass };

  void PrepareMaterial(RenderTexture& source);

  std::unique_ptr<Material> material;
};
