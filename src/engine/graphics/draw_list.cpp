/*
 * Builds a frame's passes, batches and vertices as drawables add quads. A change of state or clip
 * only closes the batch; the next quad calls OpenBatch, which resumes the last batch or starts
 * another. For drawing on several threads, BeginPiece prepares a list that does not know the
 * preceding state, AppendPiece joins it to the main list and reserves its vertices, and CopyPiece
 * fills them. A pass must have begun before anything is drawn.
 */
#include "engine/graphics/draw_list.h"

#include <array>
#include <climits>
#include <cstring>

#include "engine/graphics/bounds.h"

namespace {

// A piece's state until it chooses one; it equals no real state.
constexpr DrawList::State kUnknownState{nullptr, nullptr, INT_MIN};

// Where a sliced sprite is cut along one axis: in the area, and in the texture.
struct Cuts {
  std::array<float, 4> at;
  std::array<float, 4> uv;
};

// Borders of 10 and 10 in a room of 100 cut at 0, 10, 90 and 100. In a room of 10 they shrink by
// half and cut at 0, 5, 5 and 10, while the texture cuts stay where they were, so the whole border
// is squeezed.
Cuts Cut(const Sprite& sprite, const Rect& area, int axis, float before, float after) {
  const float room = std::max(area.Size()[axis], 0.f);
  const float shrink = before + after > room ? room / (before + after) : 1;
  const float uvPerPixel = sprite.uv.Size()[axis] / sprite.Size()[axis];
  const float start = area.min[axis], uvStart = sprite.uv.min[axis], uvEnd = sprite.uv.max[axis];
  const float middleStart = start + before * shrink;
  // Copied rather than computed when the borders shrink, because AddSlicedSprite skips the empty
  // middle by exact comparison and rounding could leave a sliver.
  const float middleEnd = shrink < 1 ? middleStart : start + room - after;
  return {{start, middleStart, middleEnd, start + room},
          {uvStart, uvStart + before * uvPerPixel, uvEnd - after * uvPerPixel, uvEnd}};
}

}  // namespace

void DrawList::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  Vertex* quad = AddQuads(1);
  quad[0] = a;
  quad[1] = b;
  // The third corner is repeated, so the triangle fits a list of quads and the quad's other half
  // has no area.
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
      // A border of 0 or a squeezed-out middle leaves two equal cuts and nothing to draw between
      // them.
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
  // The view in the sprite's own coordinates. Under a rotation this is a bounding box, so some
  // tiles just outside the view may still be added.
  const Rect seen = BoundsOf(View(), matrix.Inverse());
  // With tiles of 32 and 40 to 90 of an area from 0 to 100 in view, first is 1 and end is 3, so
  // columns 1 and 2 are drawn. An area out of view gives an empty range.
  const glm::ivec2 first = glm::floor((glm::max(seen.min, area.min) - area.min) / tile);
  const glm::ivec2 end = glm::ceil((glm::min(seen.max, area.max) - area.min) / tile);
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const Rect cell{area.min + tile * Vec2(column, row),
                      glm::min(area.min + tile * Vec2(column + 1, row + 1), area.max)};
      // A tile cut off by the area's edge shows the same share of the texture: 4 pixels left of a
      // 32 pixel tile take an eighth of the uv range.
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
  awaitsFirstBatch = false;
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
  // The uv runs from 1 down to 0 vertically, so the source's v = 1 edge lands on the bottom of the
  // view.
  AddRect(kWhole, {{0, 1}, {1, 0}}, {}, Premultiply(kWhite));
}

void DrawList::BeginPiece(const DrawList& whole) {
  const Pass& pass = whole.passes_.back();
  Reset(whole.screenSize_, whole.globals_);
  passes_.push_back({pass.target, pass.view});
  // Lets OpenBatch recognise quads that were added before the piece chose any state.
  state = kUnknownState;
  clip.reset();
  awaitsFirstBatch = true;
  blindSprite.reset();
  blindStart = false;
}

std::optional<size_t> DrawList::AppendPiece(const DrawList& piece) {
  // Drawn here, the opaque sprite would have joined the open blended batch through UseSprite,
  // whereas the piece gave it an opaque batch. A piece without batches is refused as well, since
  // its state may still be kUnknownState and would be copied below.
  const bool spriteJoinsOpenBatch = piece.blindSprite && batchIsOpen && state == *piece.blindSprite;
  if (piece.blindStart || piece.batches_.empty() || spriteJoinsOpenBatch) return std::nullopt;

  // The piece's first batch continues this list's last one on the same terms as OpenBatch.
  const int quadOffset = static_cast<int>(vertexCount / 4);
  Pass& pass = passes_.back();
  auto batch = piece.batches_.begin();
  if (pass.batchCount > 0 && batches_.back().state == batch->state && batches_.back().clip == batch->clip) {
    // The piece's vertices will follow directly, so a longer count is enough: 10 quads here and 4
    // there become one batch of 14.
    batches_.back().quadCount += batch++->quadCount;
  }
  for (; batch != piece.batches_.end(); ++batch) {
    batches_.push_back(*batch);
    // Piece batches count quads from the piece's own start: with 40 vertices already here, its
    // quad 3 becomes quad 13.
    batches_.back().firstQuad += quadOffset;
    ++pass.batchCount;
  }
  const size_t first = std::exchange(vertexCount, vertexCount + piece.vertexCount);
  // Growing may move the array, so no CopyPiece may run on another thread during an append.
  if (vertexCount > vertices_.size()) vertices_.resize(2 * vertexCount);
  state = piece.state;
  clip = piece.clip;
  batchIsOpen = piece.batchIsOpen;
  return first;
}

void DrawList::CopyPiece(const DrawList& piece, size_t at) {
  std::copy_n(piece.vertices_.begin(), piece.vertexCount, vertices_.begin() + static_cast<ptrdiff_t>(at));
}

// Keeps the one blended state that AppendPiece compares with. A second, different one can arrive
// before any batch opens, for instance after a tiled sprite with no tile in view; one comparison
// cannot settle both, so the piece is marked for redrawing.
void DrawList::NoteBlindSprite(const State& blended) {
  if (blindSprite && *blindSprite != blended) blindStart = true;
  blindSprite = blended;
}

void DrawList::OpenBatch() {
  // Quads before any state take the one that the drawables before the piece left.
  if (awaitsFirstBatch && state == kUnknownState) blindStart = true;
  awaitsFirstBatch = false;
  batchIsOpen = true;
  // The state may have changed and changed back with nothing drawn in between.
  Pass& pass = passes_.back();
  if (pass.batchCount > 0 && batches_.back().state == state && batches_.back().clip == clip) return;
  batches_.push_back({state, clip, static_cast<int>(vertexCount / 4)});
  ++pass.batchCount;
}

bool DrawList::SameAs(const DrawList& other) const {
  const auto sameVertices = [](std::span<const Vertex> a, std::span<const Vertex> b) {
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Rgba8), "vertices hold no padding");
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
  };
  // Globals are compared by address, so changed values behind the same pointer go unnoticed here.
  return screenSize_ == other.screenSize_ && globals_ == other.globals_ && passes_ == other.passes_ &&
         batches_ == other.batches_ && sameVertices(vertices(), other.vertices());
}

bool DrawList::DrawsAside() const {
  return std::ranges::any_of(passes_, [](const Pass& pass) { return pass.target != nullptr; });
}
