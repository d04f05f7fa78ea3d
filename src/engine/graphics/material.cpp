#include "engine/graphics/material.h"

#include <algorithm>

#include "engine/assets/fields.h"

REGISTER_TABLE(Material);

const ShaderValues::Entry* ShaderValues::Find(std::string_view name) const {
  const auto found = std::ranges::find(values, name, &Entry::name);
  return found == values.end() ? nullptr : &*found;
}

ShaderValues::Entry& ShaderValues::Slot(std::string_view name) {
  const auto found = std::ranges::find(values, name, &Entry::name);
  return found == values.end() ? values.emplace_back(Entry{.name = std::string(name)}) : *found;
}

void Material::Describe(Fields& fields) { fields("shader", shaderName); }

void Material::Loaded(const Value& source) {
  const Shader* named = Shader::Find(shaderName);
  if (!named) source.Fail("there is no shader named " + shaderName);
  shader_ = named;
}
