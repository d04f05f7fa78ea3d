/*
 * Rasterises the sprites of one atlas whose names contain options.only and hands DrawSheet a cell
 * for each; the cells borrow the sprites, which must therefore stay put until it returns.
 */
#include "bake/sheets/sheet_layout.h"

Bitmap DrawAtlasSheet(const Path& content, const std::string& atlas, const SheetOptions& options) {
  const std::vector<SpriteImage> sprites = RasteriseAtlas(
      content, atlas, [&](const std::string& name) { return name.find(options.only) != std::string::npos; });
  std::vector<SheetCell> cells;
  for (const SpriteImage& sprite : sprites) {
    cells.push_back({.label = sprite.name, .box = sprite.box, .draw = [&sprite](cairo_t* painter) {
                       DrawSprite(painter, sprite.bitmap, sprite.box);
                     }});
  }
  return DrawSheet(cells, options);
}
