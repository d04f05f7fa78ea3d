/*
 * Packs sprites onto atlas pages. PackAtlas measures every sprite in whole blocks, then FillPage
 * moves one page's worth of cells at a time out of the waiting list until none is left, and Place
 * copies the texels and writes the entry. A cell's id is the index of its sprite, which ties the
 * two together however the cells are spread over the pages.
 */
#include "bake/art/atlas_packer.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGutter = AtlasFile::kPadding;
// Cells are measured in blocks that shrink to one texel of the smallest mip level, so none is shared.
constexpr int kBlock = AtlasFile::kPadding;

using Cells = std::vector<stbrp_rect>;

// Adds a gutter on both sides and rounds up to whole blocks. If the padding were 8, a side of 20
// texels would need 36 and so take 5 blocks.
stbrp_coord CellSide(int texels) { return stbrp_coord((texels + 2 * kGutter + kBlock - 1) / kBlock); }

bool PackInto(Cells& cells, int side) {
  stbrp_context packer;
  // One node for each unit of width lets stb_rect_pack place cells without rounding their widths
  // up.
  std::vector<stbrp_node> skyline(side);
  stbrp_init_target(&packer, side, side, skyline.data(), side);
  return stbrp_pack_rects(&packer, cells.data(), int(cells.size())) != 0;
}

// Takes out of `waiting` the cells that fit on the next page.
Cells FillPage(Cells& waiting, int largestSide) {
  int area = 0;
  for (const stbrp_rect& cell : waiting) area += cell.w * cell.h;
  // No square smaller than the total area can hold the cells, so the search starts there and grows
  // by about a thirty-second: an area of 5000 tries 70, 73, 76 and so on. At the largest side it
  // settles for the cells that fit.
  int side = std::min(int(std::sqrt(area)), largestSide);
  while (!PackInto(waiting, side) && side < largestSide) side = std::min(side + side / 32 + 1, largestSide);

  Cells placed;
  std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
  // Without this, a cell that fits on no page would stay in `waiting` and PackAtlas would loop
  // forever.
  if (placed.empty()) throw std::runtime_error("a sprite is larger than a page");
  std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
  return placed;
}

Bitmap PageAround(const Cells& cells) {
  int width = 0, height = 0;
  for (const stbrp_rect& cell : cells) {
    width = std::max(width, cell.x + cell.w);
    height = std::max(height, cell.y + cell.h);
  }
  return {width * kBlock, height * kBlock};
}

AtlasFile::Entry Place(const SpriteImage& sprite, const stbrp_rect& cell, Bitmap& page, int pageIndex) {
  const int x = cell.x * kBlock, y = cell.y * kBlock;
  // The cut starts a gutter before the sprite and is as large as the cell, so the gutter and the
  // texels added by rounding up are all filled from the sprite's edge.
  page.Paste(sprite.bitmap.Cut({-kGutter, -kGutter, cell.w * kBlock, cell.h * kBlock}), x, y);
  return {.name = sprite.name,
          .page = pageIndex,
          .x = x + kGutter,
          .y = y + kGutter,
          .width = sprite.bitmap.Width(),
          .height = sprite.bitmap.Height(),
          .boxLeft = sprite.box.left,
          .boxTop = sprite.box.top,
          .boxWidth = sprite.box.width,
          .boxHeight = sprite.box.height,
          .sliceLeft = sprite.slice[0],
          .sliceTop = sprite.slice[1],
          .sliceRight = sprite.slice[2],
          .sliceBottom = sprite.slice[3],
          .opaque = sprite.bitmap.IsOpaque()};
}

}  // namespace

PackedAtlas PackAtlas(const std::string& name, const std::vector<SpriteImage>& sprites, int largestPage) {
  Cells waiting;
  for (const SpriteImage& sprite : sprites) {
    waiting.push_back({.id = int(waiting.size()),
                       .w = CellSide(sprite.bitmap.Width()),
                       .h = CellSide(sprite.bitmap.Height())});
  }

  PackedAtlas atlas;
  // Sized up front, because entries are written by cell id and so end up in the order of
  // `sprites`.
  atlas.file.sprites.resize(sprites.size());
  for (int index = 0; !waiting.empty(); ++index) {
    const Cells cells = FillPage(waiting, largestPage / kBlock);
    Bitmap& page = atlas.pages.emplace_back(PageAround(cells));
    atlas.file.pages.push_back({fmt::format("{}.{}.png", name, index), page.Width(), page.Height()});
    for (const stbrp_rect& cell : cells)
      atlas.file.sprites[cell.id] = Place(sprites[cell.id], cell, page, index);
  }
  return atlas;
}
