#pragma once

#include <array>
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

// A shader with values for its uniforms. A uniform that the material does not set takes the
// renderer's global value. Values are read when the frame is executed, not when it is recorded.
// In content it is a table: `{type: Material, shader: Additive}`.
class Material final : public Asset, public ShaderValues {
 public:
  explicit Material(const Shader& shader = Shader::Default()) : shader_(&shader) {}

  void Describe(Fields& fields) override;
  void Loaded(const Value& source) override;

  const Shader& shader() const { return *shader_; }

 private:
  const Shader* shader_;
  std::string shaderName{shader_->name};
};
