/*
 * Converts between PNG and four-channel pixels in memory through the stb libraries, and makes the
 * next smaller mipmap level. Failures of the library come back as null or zero and are thrown on
 * as exceptions.
 */
#include "engine/graphics/image_data.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {
constexpr int kChannels = sizeof(Rgba8);
}

ImageData::ImageData(int width, int height, Rgba8 fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

ImageData ImageData::DecodePng(std::string_view bytes) {
  int width = 0, height = 0;
  // Asking for kChannels makes stb return four bytes a texel whatever the file holds, which the
  // memcpy below counts on. The unique_ptr frees the buffer also when an exception leaves this
  // method.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &width, &height, nullptr, kChannels),
      stbi_image_free);
  if (!decoded) throw std::runtime_error(std::string("cannot decode a picture: ") + stbi_failure_reason());
  ImageData image(width, height);
  std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * kChannels);
  return image;
}

ImageData ImageData::HalfSize() const {
  ImageData half(std::max(width / 2, 1), std::max(height / 2, 1));
  // A side of one texel is not halved: its neighbour is itself.
  const int right = width > 1 ? 1 : 0, down = height > 1 ? 1 : 0;
  for (int y = 0; y < half.height; ++y) {
    // An odd side loses its last row or column: a width of 5 gives 2 texels, read from columns 0
    // to 3.
    const Rgba8* top = &At(0, 2 * y * down);
    const Rgba8* bottom = top + down * width;
    Rgba8* out = &half.At(0, y);
    for (int x = 0; x < half.width; ++x) {
      const Rgba8* quad[] = {top + 2 * x * right, top + (2 * x + 1) * right, bottom + 2 * x * right,
                             bottom + (2 * x + 1) * right};
      const auto mean = [&](uint8_t Rgba8::*channel) {
        // Each of the two steps rounds halves up, so 0, 0, 0 and 1 give 0 above, 1 below and 1 in
        // all.
        const int upper = (quad[0]->*channel + quad[1]->*channel + 1) / 2;
        const int lower = (quad[2]->*channel + quad[3]->*channel + 1) / 2;
        return static_cast<uint8_t>((upper + lower + 1) / 2);
      };
      out[x] = {mean(&Rgba8::r), mean(&Rgba8::g), mean(&Rgba8::b), mean(&Rgba8::a)};
    }
  }
  return half;
}

void ImageData::SavePng(const std::string& path) const {
  if (!stbi_write_png(path.c_str(), width, height, kChannels, pixels.data(), width * kChannels)) {
    throw std::runtime_error("cannot write " + path);
  }
}
