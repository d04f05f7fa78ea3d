/*
 * Stores shader values by name and ties a material to its shader. Setters go through Slot, which
 * finds or adds the entry, and note a picture change only when the stored value differs.
 */
#include "engine/graphics/material.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/graphics/picture_changes.h"

REGISTER_TABLE(Material);

const ShaderValues::Entry* ShaderValues::Find(std::string_view name) const {
  const auto found = std::ranges::find(values, name, &Entry::name);
  return found == values.end() ? nullptr : &*found;
}

void ShaderValues::SetVector(std::string_view name, std::array<float, 4> value) {
  Entry& entry = Slot(name);
  if (entry.numbers == value) return;
  entry.numbers = value;
  PictureChanges::Note();
}

void ShaderValues::SetTexture(std::string_view name, Texture* texture) {
  Entry& entry = Slot(name);
  if (entry.texture.Get() == texture) return;
  entry.texture = texture;
  PictureChanges::Note();
}

// The reference holds only until another entry is added, since the vector may then move its
// contents.
ShaderValues::Entry& ShaderValues::Slot(std::string_view name) {
  const auto found = std::ranges::find(values, name, &Entry::name);
  return found == values.end() ? values.emplace_back(Entry{.name = std::string(name)}) : *found;
}

void Material::Describe(Fields& fields) {
  fields("shader", shaderName);
  fields("renderQueue", renderQueue);
}

// The fields carry just the shader's name, which is looked up here once they have been read.
void Material::Loaded(const Value& source) {
  const Shader* named = Shader::Find(shaderName);
  if (!named) source.Fail("there is no shader named " + shaderName);
  shader_ = named;
}

std::unique_ptr<Material> Material::Copy() const {
  auto copy = std::make_unique<Material>(*shader_);
  // Assigns the ShaderValues part alone; the constructor has already set the shader and its name,
  // and the rest follows by hand.
  static_cast<ShaderValues&>(*copy) = *this;
  copy->name = name;
  copy->renderQueue = renderQueue;
  return copy;
}
