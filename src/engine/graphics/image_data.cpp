#include "engine/graphics/image_data.h"

#include <stb_image.h>
#include <stb_image_write.h>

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
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &width, &height, nullptr, kChannels),
      stbi_image_free);
  if (!decoded) throw std::runtime_error(std::string("cannot decode a picture: ") + stbi_failure_reason());
  ImageData image(width, height);
  std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * kChannels);
  return image;
}

void ImageData::SavePng(const std::string& path) const {
  if (!stbi_write_png(path.c_str(), width, height, kChannels, pixels.data(), width * kChannels)) {
    throw std::runtime_error("cannot write " + path);
  }
}
