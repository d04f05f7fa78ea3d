#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

class Material;
class ShaderValues;

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Rgba8 color;
};

// A colour as vertices carry it. `glow` goes from 0, which covers what lies behind, to 1, which adds
// to it; both share a batch.
inline Rgba8 Premultiply(Color color, float glow = 0) {
  const float alpha = Clamp01(color.a) * 255;
  const auto byte = [&](float share) { return static_cast<uint8_t>(Clamp01(share) * alpha + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1 - glow)};
}

// Everything that a frame draws, in order: passes, each a run of batches, each a run of quads.
// Consecutive quads with the same texture, material and clip share a batch, which is one draw call.
// The list keeps its memory from frame to frame.
class DrawList {
 public:
  struct State {
    bool operator==(const State&) const = default;

    const Texture* texture = nullptr;    // null is plain white
    const Material* material = nullptr;  // null is the default shader
    int shaderPass = 0;
    bool opaque = false;
  };

  struct Batch {
    bool operator==(const Batch&) const = default;

    State state;
    std::optional<Rect> clip;
    int firstQuad = 0;
    int quadCount = 0;
  };

  struct Pass {
    bool operator==(const Pass&) const = default;

    const RenderTexture* target = nullptr;  // null is the screen
    Rect view;                              // the area that fills the target
    std::optional<Color> clear;
    int firstBatch = 0;
    int batchCount = 0;
  };

  // Drawing, in the coordinates of the pass's view.

  void Use(const Texture* texture, const Material* material = nullptr) { Use({texture, material}); }
  void Use(const State& next) {
    if (next == state) return;
    state = next;
    batchIsOpen = false;
  }
  // Holds until it is set again; the renderer lifts it after each drawable.
  void SetClip(const std::optional<Rect>& area) {
    if (area == clip) return;
    clip = area;
    batchIsOpen = false;
  }
  const Rect& View() const { return passes_.back().view; }

  // Room for `count` quads: four corners each, going round. Valid until the next addition.
  Vertex* AddQuads(int count) {
    if (!batchIsOpen) OpenBatch();
    batches_.back().quadCount += count;
    const size_t first = std::exchange(vertexCount, vertexCount + 4 * count);
    if (vertexCount > vertices_.size()) vertices_.resize(2 * vertexCount);
    return &vertices_[first];
  }
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // `uv.min` lands on `area.min`.
  void AddRect(const Rect& area, const Rect& uv, const Affine& matrix, Rgba8 color) {
    const Vec2 left = matrix.origin + matrix.x * area.min.x, right = matrix.origin + matrix.x * area.max.x;
    const Vec2 bottom = matrix.y * area.min.y, top = matrix.y * area.max.y;
    Vertex* quad = AddQuads(1);
    quad[0] = {left + bottom, uv.min, color};
    quad[1] = {right + bottom, {uv.max.x, uv.min.y}, color};
    quad[2] = {right + top, uv.max, color};
    quad[3] = {left + top, {uv.min.x, uv.max.y}, color};
  }

  // These choose the sprite's texture themselves. `matrix` and `area` are in art pixels.
  void AddSprite(const Sprite& sprite, const Affine& matrix, Rgba8 color,
                 const Material* material = nullptr) {
    UseSprite(sprite, color, material);
    AddRect(sprite.box, sprite.uv, matrix, color);
  }
  // Borders keep their size, and shrink only when `area` has no room for them.
  void AddSlicedSprite(const Sprite& sprite, const Rect& area, const Affine& matrix, Rgba8 color,
                       const Material* material = nullptr);
  // Repeats from the bottom left of `area`. Tiles outside the view are left out.
  void AddTiledSprite(const Sprite& sprite, const Rect& area, const Affine& matrix, Rgba8 color,
                      const Material* material = nullptr);

  // Passes, for the renderer and for image effects.

  void Reset(Vec2 screenSize, const ShaderValues* globals);
  void BeginPass(const RenderTexture* target, const Rect& view, std::optional<Color> clear = {});
  // Draws `source` over the whole of `target`, blending.
  void Blit(const Texture& source, const RenderTexture* target, const Material* material = nullptr,
            int shaderPass = 0);

  // Pieces. A long run of drawables may be drawn in pieces on several threads, each piece into a list of
  // its own, and the pieces joined in order. A piece does not know the state that the drawables before it
  // leave, so it notes where that state could have changed its batches.

  // Empties this list and starts it as a piece of the current pass of `whole`.
  void BeginPiece(const DrawList& whole);
  // Adds the batches of a piece that follows all that this list holds, joining them across the seam as
  // if the piece had been drawn here, and room for its vertices at the index returned, which CopyPiece
  // fills before the list is read. Returns nothing, adding nothing, where the piece would have come out
  // otherwise: it must then be drawn here again.
  std::optional<size_t> AppendPiece(const DrawList& piece);
  // Several pieces may be copied at once, on different threads.
  void CopyPiece(const DrawList& piece, size_t at);

  // Reading, for devices and tests.

  Vec2 screenSize() const { return screenSize_; }
  const ShaderValues* globals() const { return globals_; }
  std::span<const Pass> passes() const { return passes_; }
  std::span<const Batch> batches() const { return batches_; }
  std::span<const Vertex> vertices() const { return {vertices_.data(), vertexCount}; }
  int DrawCalls() const { return static_cast<int>(batches_.size()); }
  // Whether the two lists hold the same passes, batches and vertices.
  bool SameAs(const DrawList& other) const;
  // Whether a pass draws into a texture, which a later picture may show again.
  bool DrawsAside() const;

 private:
  void OpenBatch();
  void UseSprite(const Sprite& sprite, Rgba8 color, const Material* material) {
    const State blended{sprite.texture, material};
    const bool opaque = sprite.opaque && color.a == 255 && !material;
    // An opaque sprite looks the same blended, so it joins a blended batch rather than break it.
    if (opaque && batchIsOpen && state == blended) return;
    if (opaque && awaitsFirstBatch) [[unlikely]] {
      NoteBlindSprite(blended);
    }
    Use({sprite.texture, material, 0, opaque});
  }
  void NoteBlindSprite(const State& blended);

  Vec2 screenSize_{};
  const ShaderValues* globals_ = nullptr;
  std::vector<Pass> passes_;
  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;  // only the first `vertexCount` are in use
  size_t vertexCount = 0;
  State state;
  std::optional<Rect> clip;
  bool batchIsOpen = false;

  // Of a piece, before its first batch: an opaque sprite that would have joined a blended batch left open
  // by the drawables before it, and whether anything else there depended on what they left.
  bool awaitsFirstBatch = false;
  std::optional<State> blindSprite;
  bool blindStart = false;
};
