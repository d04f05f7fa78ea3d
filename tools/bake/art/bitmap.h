#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Texels in the layout that cairo draws into: 0xAARRGGBB, premultiplied, rows from the top.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), texels(size_t(width) * height) {}

  int Width() const { return width; }
  int Height() const { return height; }
  uint32_t& At(int x, int y) { return texels[size_t(y) * width + x]; }
  uint32_t At(int x, int y) const { return texels[size_t(y) * width + x]; }

  bool IsOpaque() const;
  // The smallest rectangle around everything visible; of no size if nothing is.
  TexelRect Ink() const;
  // Where `area` reaches beyond the bitmap, the texels at its edge are repeated.
  Bitmap Cut(TexelRect area) const;
  void Paste(const Bitmap& other, int x, int y);

  // Both share the bitmap's texels and must not outlive it.
  Surface AsSurface() const;
  Painter Paint();

  // The colours stay premultiplied.
  std::string ToPng() const;

 private:
  int width = 0;
  int height = 0;
  std::vector<uint32_t> texels;
};
