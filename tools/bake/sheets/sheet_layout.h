#pragma once

#include <functional>

#include "bake/sheets/sheet.h"

// One labelled picture of a sheet. It draws itself in SVG pixels around its pivot.
struct SheetCell {
  std::string label;
  SvgBox box;
  bool startsRow = false;
  std::function<void(cairo_t*)> draw;
};

// Sets the cells in rows, like words on a page, each with a frame and a cross on its pivot.
Bitmap DrawSheet(const std::vector<SheetCell>& cells, const SheetOptions& options);

void DrawSprite(cairo_t* painter, const Bitmap& texels, SvgBox box);

// The sprites of a resource such as "Atlas/Actors" whose names `wanted` accepts.
std::vector<SpriteImage> RasteriseAtlas(const Path& content, const std::string& atlas,
                                        const std::function<bool(const std::string&)>& wanted);
