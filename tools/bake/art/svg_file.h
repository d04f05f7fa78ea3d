#pragma once

#include <array>

#include "bake/core/files.h"

// In SVG pixels from the pivot, y down.
struct SvgBox {
  float left = 0, top = 0, width = 0, height = 0;
};

// One marked sprite, lifted out of its file together with the styles and elements that it refers to.
struct SvgSprite {
  std::string name;
  Path file;
  int line = 0;
  std::string markup;            // The content of an <svg> element whose origin is the pivot.
  SvgBox box;                    // Of no size when the sprite is trimmed to its ink.
  std::array<float, 4> slice{};  // left, top, right, bottom
  float density = 1;
};

struct SvgFile {
  std::vector<SvgSprite> sprites;
  Paths includes;
};

// Finds the sprites that a file marks, as docs/content.md describes.
SvgFile ReadSvgFile(const Path& file);
