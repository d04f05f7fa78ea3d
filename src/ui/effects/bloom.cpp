#include "ui/effects/bloom.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/graphics/renderer.h"

REGISTER_COMPONENT(Bloom);

namespace {

constexpr int kMaxLevels = 8;
constexpr int kLeastHeightToHalve = 4;

}  // namespace

void Bloom::Describe(Fields& fields) {
  fields("bloom", bloom);
  fields("Interations", Interations);
  fields("Threshold", Threshold);
  fields("SoftThreshold", SoftThreshold);
  fields("Intensity", Intensity);
}

void Bloom::Apply(DrawList& list, RenderTexture& source, RenderTexture& destination) {
  PrepareMaterial(source);

  RenderTexture* textures[kMaxLevels];
  RenderTexture* current = &source;
  int levels = 0;
  do {
    textures[levels] = &TheRenderer().TakeTemporary(current->width() / 2, current->height() / 2);
    list.Blit(*current, textures[levels], material.get(), levels == 0 ? firstPass : downPass);
    current = textures[levels++];
  } while (levels < std::min(Interations, kMaxLevels) && current->height() >= kLeastHeightToHalve);

  for (int level = levels - 2; level >= 0; --level) {
    list.Blit(*current, textures[level], material.get(), upPass);
    TheRenderer().ReleaseTemporary(*std::exchange(current, textures[level]));
  }
  list.Blit(*current, &destination, material.get(), mixPass);
  TheRenderer().ReleaseTemporary(*current);
}

void Bloom::PrepareMaterial(RenderTexture& source) {
  if (!material) {
    const Shader* shader = Shader::Find(bloom);
    if (!shader) throw std::invalid_argument("There is no shader named " + bloom);
    material = std::make_unique<Material>(*shader);
  }
  const float knee = Threshold - SoftThreshold;
  material->SetFloat("_Threshold", Threshold);
  material->SetFloat("_Intensity", Intensity);
  material->SetVector("_Filter", {Threshold, Threshold - knee, 2 * knee, 4 * knee + 0.00001f});
  material->SetTexture("_SourceTex", &source);
}
