#include "engine/graphics/shader.h"

namespace {

// The bias keeps the sharper of two texture levels for longer; one level alone is cheap to sample.
constexpr std::string_view kSprite[] = {R"(
void main() { color = texture(_MainTex, uv, -0.3) * tint; })"};

constexpr std::string_view kAdditive[] = {R"(
void main() { color = vec4((texture(_MainTex, uv, -0.3) * tint).rgb, 0.0); })"};

constexpr std::string_view kGray[] = {R"(
void main() {
  vec4 texel = texture(_MainTex, uv, -0.3) * tint;
  color = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
})"};

// Shows the captured interface, blurred, through the graphic's own shape and tint.
constexpr std::string_view kFrostedGlass[] = {R"(
uniform sampler2D _UIPostprocessTex;
void main() {
  vec2 center = (gl_FragCoord.xy - _Viewport.xy) / abs(_Viewport.zw);
  if (_Viewport.w > 0.0) center.y = 1.0 - center.y;
  vec2 spacing = 0.006 * vec2(1.0, abs(_Viewport.z / _Viewport.w));
  vec3 sum = vec3(0.0);
  for (int y = -2; y <= 2; ++y) {
    for (int x = -2; x <= 2; ++x) sum += texture(_UIPostprocessTex, center + vec2(x, y) * spacing).rgb;
  }
  color = vec4(sum / 25.0, 1.0) * texture(_MainTex, uv) * tint;
})"};

constexpr std::string_view kBloomCommon = R"(
uniform sampler2D _SourceTex;
uniform vec4 _Filter;  // threshold, start of the soft knee, its width, the divisor of its curve
uniform float _Intensity;
vec3 Box(float reach) {
  vec4 o = _Texel.xyxy * vec2(-reach, reach).xxyy;
  return 0.25 * (texture(_MainTex, uv + o.xy).rgb + texture(_MainTex, uv + o.zy).rgb +
                 texture(_MainTex, uv + o.xw).rgb + texture(_MainTex, uv + o.zw).rgb);
})";

// Keep what is bright; shrink; grow, adding to the larger level; mix into the source.
constexpr std::string_view kBloom[] = {
    R"(
void main() {
  vec3 c = Box(1.0);
  float brightness = max(c.r, max(c.g, c.b));
  float soft = clamp(brightness - _Filter.y, 0.0, _Filter.z);
  color = vec4(c * max(soft * soft / _Filter.w, brightness - _Filter.x) / max(brightness, 0.00001), 1.0);
})",
    "void main() { color = vec4(Box(1.0), 1.0); }", "void main() { color = vec4(Box(0.5), 0.0); }",
    "void main() { color = texture(_SourceTex, uv) + vec4(_Intensity * Box(0.5), 0.0); }"};

// Glyphs from their distance fields. `uv` is in texels: a negative u asks for bold, a negative v for the
// outline. That is hollow, so that it does not show through a fading text.
constexpr std::string_view kText[] = {R"(
uniform float _Reach, _Bold, _Outline;  // texels
void main() {
  float depth = (2.0 * texture(_MainTex, abs(uv) * _Texel).a - 1.0) * _Reach + (uv.x < 0.0 ? _Bold : 0.0);
  float pixel = 0.7071 * length(vec4(dFdx(uv), dFdy(uv)));
  float fill = clamp(depth / pixel + 0.5, 0.0, 1.0);
  float outline = clamp((depth + _Outline) / pixel + 0.5, 0.0, 1.0) - clamp(depth / pixel - 0.5, 0.0, 1.0);
  color = tint * (uv.y < 0.0 ? outline : fill);
})"};

constexpr Shader kShaders[] = {
    {"Sprite", kSprite},
    {"Additive", kAdditive},
    {"Text", kText},
    {"Game/UI/UIGray", kGray},
    {"Game/UI/UIFrostedGlass", kFrostedGlass},
    {"Bloom", kBloom, kBloomCommon},
};

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  for (const Shader& shader : kShaders) {
    if (shader.name == name) return &shader;
  }
  return nullptr;
}

const Shader& Shader::Default() { return kShaders[0]; }
