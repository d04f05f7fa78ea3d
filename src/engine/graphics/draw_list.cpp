#include "engine/graphics/draw_list.h"

#include <array>

#include "engine/graphics/bounds.h"

namespace {

// Where a sliced sprite is cut along one axis: in the area, and in the texture.
struct Cuts {
  std::array<float, 4> at;
  std::array<float, 4> uv;
};

Cuts Cut(const Sprite& sprite, const Rect& area, int axis, float before, float after) {
  const float room = std::max(area.Size()[axis], 0.f);
  const float shrink = before + after > room ? room / (before + after) : 1;
  const float uvPerPixel = sprite.uv.Size()[axis] / sprite.Size()[axis];
  const float start = area.min[axis], uvStart = sprite.uv.min[axis], uvEnd = sprite.uv.max[axis];
  const float middleStart = start + before * shrink;
  const float middleEnd = shrink < 1 ? middleStart : start + room - after;
  return {{start, middleStart, middleEnd, start + room},
          {uvStart, uvStart + before * uvPerPixel, uvEnd - after * uvPerPixel, uvEnd}};
}

}  // namespace

void DrawList::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  Vertex* quad = AddQuads(1);
  quad[0] = a;
  quad[1] = b;
  quad[2] = quad[3] = c;
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Rect& area, const Affine& matrix, Rgba8 color,
                               const Material* material) {
  // Never unblended: a window mixes panels with icons, and each switch would cost a draw call.
  Use(sprite.texture, material);
  const Cuts x = Cut(sprite, area, 0, sprite.border.left, sprite.border.right);
  const Cuts y = Cut(sprite, area, 1, sprite.border.bottom, sprite.border.top);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (x.at[column] == x.at[column + 1] || y.at[row] == y.at[row + 1]) continue;
      AddRect({{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}},
              {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}}, matrix, color);
    }
  }
}

void DrawList::AddTiledSprite(const Sprite& sprite, const Rect& area, const Affine& matrix, Rgba8 color,
                              const Material* material) {
  UseSprite(sprite, color, material);
  const Vec2 tile = sprite.Size();
  const Rect seen = BoundsOf(View(), matrix.Inverse());
  const glm::ivec2 first = glm::floor((glm::max(seen.min, area.min) - area.min) / tile);
  const glm::ivec2 end = glm::ceil((glm::min(seen.max, area.max) - area.min) / tile);
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const Rect cell{area.min + tile * Vec2(column, row),
                      glm::min(area.min + tile * Vec2(column + 1, row + 1), area.max)};
      AddRect(cell, {sprite.uv.min, sprite.uv.min + sprite.uv.Size() * cell.Size() / tile}, matrix, color);
    }
  }
}

void DrawList::Reset(Vec2 screenSize, const ShaderValues* globals) {
  screenSize_ = screenSize;
  globals_ = globals;
  passes_.clear();
  batches_.clear();
  vertexCount = 0;
  batchIsOpen = false;
}

void DrawList::BeginPass(const RenderTexture* target, const Rect& view, std::optional<Color> clear) {
  passes_.push_back({target, view, clear, DrawCalls()});
  state = {};
  clip.reset();
  batchIsOpen = false;
}

void DrawList::Blit(const Texture& source, const RenderTexture* target, const Material* material,
                    int shaderPass) {
  constexpr Rect kWhole{{0, 0}, {1, 1}};
  BeginPass(target, kWhole);
  Use({&source, material, shaderPass});
  AddRect(kWhole, {{0, 1}, {1, 0}}, {}, Premultiply(kWhite));
}

void DrawList::OpenBatch() {
  batchIsOpen = true;
  // The state may have changed and changed back with nothing drawn in between.
  Pass& pass = passes_.back();
  if (pass.batchCount > 0 && batches_.back().state == state && batches_.back().clip == clip) return;
  batches_.push_back({state, clip, static_cast<int>(vertexCount / 4)});
  ++pass.batchCount;
}
