/*
 * Keeps a picture's texels in one vector and measures, copies, draws and encodes them. Cairo
 * paints straight into that vector through AsSurface and Paint, so a drawing needs no copying
 * back.
 */
#include "bake/art/bitmap.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kChannels = 4;

uint8_t AlphaOf(uint32_t texel) { return texel >> 24; }

}  // namespace

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(texels, [](uint32_t texel) { return AlphaOf(texel) == 255; });
}

TexelRect Bitmap::Ink() const {
  // Starts inside out, so the first visible texel sets every side. Right and bottom are exclusive:
  // a lone texel at 3, 5 gives a 1 x 1 rectangle there.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (AlphaOf(At(x, y)) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? TexelRect{} : TexelRect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cut(TexelRect area) const {
  Bitmap part(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    // In a bitmap 10 wide, column -2 reads column 0 and column 12 reads column 9. The bitmap must
    // have at least one texel.
    const int row = std::clamp(area.y + y, 0, height - 1);
    for (int x = 0; x < area.width; ++x) part.At(x, y) = At(std::clamp(area.x + x, 0, width - 1), row);
  }
  return part;
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  for (int row = 0; row < other.height; ++row) {
    // Rows are copied without clipping, so `other` has to lie wholly inside this bitmap.
    std::copy_n(&other.texels[size_t(row) * other.width], other.width, &At(x, y + row));
  }
}

Surface Bitmap::AsSurface() const {
  // cairo has no type for a surface that is only read.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(texels.data()));
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * kChannels),
          cairo_surface_destroy};
}

// The temporary surface is let go here, but the cairo context holds its own reference to it.
Painter Bitmap::Paint() { return {cairo_create(AsSurface().get()), cairo_destroy}; }

std::string Bitmap::ToPng() const {
  std::vector<uint8_t> rgba(texels.size() * kChannels);
  auto channel = rgba.begin();
  for (uint32_t texel : texels) {
    // Picks red, green, blue and alpha in the order PNG wants: 0x80102030 becomes 10 20 30 80.
    for (int shift : {16, 8, 0, 24}) *channel++ = uint8_t(texel >> shift);
  }

  std::string png;
  const auto append = [](void* to, void* bytes, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
  };
  if (!stbi_write_png_to_func(append, &png, width, height, kChannels, rgba.data(), width * kChannels)) {
    throw std::runtime_error("a picture could not be encoded");
  }
  return png;
}
