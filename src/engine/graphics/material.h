#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"

// Values for a shader's uniforms, by name.
class ShaderValues {
 public:
  struct Entry {
    std::string name;
    std::array<float, 4> numbers{};
    Ref<Texture> texture;
  };

  void SetFloat(std::string_view name, float value) { SetVector(name, {value}); }
  void SetVector(std::string_view name, std::array<float, 4> value);
  void SetTexture(std::string_view name, Texture* texture);
  // Null when it has never been set.
  const Entry* Find(std::string_view name) const;

 private:
  Entry& Slot(std::string_view name);

  std::vector<Entry> values;
};

// A shader with values for its uniforms, and the queue that its drawables are drawn in. A uniform that
// the material does not set takes the renderer's global value. Values are read when the frame is
// executed, not when it is recorded; the queue when it is recorded.
// In content it is a table: `{type: Material, shader: Additive, renderQueue: 10}` (the queue optional).
class Material final : public Asset, public ShaderValues {
 public:
  // Every material's queue unless it names another, and the queue of drawing without a material.
  static constexpr int kDefaultQueue = 0;

  explicit Material(const Shader& shader = Shader::Default()) : shader_(&shader) {}

  void Describe(Fields& fields) override;
  void Loaded(const Value& source) override;

  const Shader& shader() const { return *shader_; }
  // A material of one's own, alike in all, to change without changing it for the others that use this.
  std::unique_ptr<Material> Copy() const;

  // The camera draws lower queues first, before it looks at sorting layers and orders.
  int renderQueue = kDefaultQueue;

 private:
  const Shader* shader_;
  std::string shaderName{shader_->name};
};
