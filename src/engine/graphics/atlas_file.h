#pragma once

#include <string>
#include <string_view>
#include <vector>

// The baked form of an atlas: `assets/Atlas/X.atlas`, a text file that lists pages and sprites. The
// pages are PNG files beside it, and their colours are premultiplied by alpha.
struct AtlasFile {
  // Pages are shrunk to a quarter at most, so sprites keep twice this many texels between them.
  static constexpr int kPadding = 4;

  struct Page {
    std::string file;  // relative to the atlas file
    int width = 0;
    int height = 0;
  };

  struct Entry {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  // texels from the top left of the page
    // The rectangle that those texels cover, in SVG pixels from the pivot, y down.
    float boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
    float sliceLeft = 0, sliceTop = 0, sliceRight = 0, sliceBottom = 0;  // SVG pixels
    bool opaque = false;  // no texel lets anything through, so it is drawn without blending
  };

  // Throws std::runtime_error on a malformed line.
  static AtlasFile Parse(std::string_view text);
  std::string ToText() const;

  std::vector<Page> pages;
  std::vector<Entry> sprites;
};
