#include "engine/graphics/texture.h"

#include <algorithm>
#include <future>
#include <stdexcept>
#include <utility>

void BakedTexture::Prefetch() {
  const auto pixels = std::make_shared<std::future<ImageData>>(std::async(std::launch::async, fetch));
  awaitPrefetch = [pixels] { return pixels->get(); };
}

ImageData BakedTexture::Pixels() const {
  return awaitPrefetch ? std::exchange(awaitPrefetch, {})() : fetch();
}

EditableTexture::EditableTexture(int width, int height)
    : Texture(Kind::Editable, width, height), texels(static_cast<size_t>(width) * height) {}

void EditableTexture::Write(int x, int y, int blockWidth, int blockHeight, const uint8_t* block) {
  if (x < 0 || y < 0 || x + blockWidth > width() || y + blockHeight > height()) {
    throw std::out_of_range("block lies outside the texture");
  }
  for (int row = 0; row < blockHeight; ++row) {
    std::copy_n(block + row * blockWidth, blockWidth, texels.data() + (y + row) * width() + x);
  }
  const Rows written{y, y + blockHeight};
  changed = changed.first == changed.end
                ? written
                : Rows{std::min(changed.first, written.first), std::max(changed.end, written.end)};
}

void EditableTexture::GrowTo(int newHeight) {
  SetHeight(std::max(height(), newHeight));
  texels.resize(static_cast<size_t>(width()) * height());
  onDevice.reset();
}

EditableTexture::Rows EditableTexture::TakeChangedRows() const { return std::exchange(changed, {}); }

RenderTexture::RenderTexture(int width, int height)
    : Texture(Kind::RenderTarget, std::max(width, 1), std::max(height, 1)) {}
