#pragma once

#include "bake/art/bitmap.h"
#include "bake/art/svg_file.h"

// A sprite as texels, and the rectangle that they cover.
struct SpriteImage {
  std::string name;
  Bitmap bitmap;
  SvgBox box;
  std::array<float, 4> slice{};
};

// The sprites of all the files in an atlas's folder, whose names must differ.
SvgFile ReadArtFolder(const Path& folder);

std::vector<SpriteImage> Rasterise(const std::vector<SvgSprite>& sprites);
