#pragma once

#include <span>
#include <string_view>

// A named way of colouring triangles. Each pass is the GLSL ES 3.00 source of a fragment shader,
// which finds `uv`, `tint`, `_MainTex`, `_Texel` (one texel in uv) and `_Viewport` (corner and size
// of the target, in pixels) declared, and writes a premultiplied `color`.
struct Shader {
  // Null when there is none of that name.
  static const Shader* Find(std::string_view name);
  // "Sprite": the texture times the tint.
  static const Shader& Default();

  std::string_view name;
  std::span<const std::string_view> passes;
  std::string_view common = {};  // declarations shared by the passes
};
