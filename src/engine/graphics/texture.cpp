/*
 * Supplies baked textures with their decoded levels and keeps the bytes of editable ones. A baked
 * page can be prefetched on another thread, and Pixels hands that result out once or else fetches
 * on the spot. An editable texture gathers the range of rows written until TakeChangedRows empties
 * it.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/graphics/picture_changes.h"

namespace {

// One decoder at a time: decoding a page holds about twice its pixels at once (60 MB for the largest),
// and the first frames wait for the pages in the order that they were expected anyway.
std::mutex& Decoding() {
  static std::mutex decoding;
  return decoding;
}

BakedTexture::Levels Fetch(const std::function<ImageData()>& fetch, BakedTexture::LevelRange range) {
  const std::lock_guard decoding(Decoding());
  ImageData finest = fetch();
  // For the range 1 to 3 the full picture is halved once to become level 1, and the loop below
  // adds levels 2 and 3, so three images come back.
  for (int level = 0; level < range.first; ++level) finest = finest.HalfSize();
  BakedTexture::Levels levels;
  levels.push_back(std::move(finest));
  for (int level = range.first; level < range.last; ++level) levels.push_back(levels.back().HalfSize());
  return levels;
}

}  // namespace

void BakedTexture::Prefetch(LevelRange levels) const {
  // The task gets its own copy of `fetch`. A future from std::async waits for its task when it is
  // replaced or destroyed, so a second Prefetch, or the end of the texture, blocks until a running
  // one is done.
  prefetch = std::async(std::launch::async, Fetch, fetch, levels);
  prefetched = levels;
}

bool BakedTexture::IsBeingFetched() const {
  return prefetch.valid() && prefetch.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

BakedTexture::Levels BakedTexture::Pixels(LevelRange levels) const {
  // Emptying the member lets the pixels go once the caller is done with them. A prefetch of other
  // levels is not used, yet its future still waits for the task before this returns.
  std::future<Levels> fetched = std::exchange(prefetch, {});
  if (fetched.valid() && prefetched == levels) return fetched.get();
  return Fetch(fetch, levels);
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
  PictureChanges::Note();
  const Rows written{y, y + blockHeight};
  // Equal ends mean that nothing is pending. Rows 2 to 5 followed by 10 to 12 merge into 2 to 12,
  // which includes the untouched rows between.
  changed = changed.first == changed.end
                ? written
                : Rows{std::min(changed.first, written.first), std::max(changed.end, written.end)};
}

void EditableTexture::GrowTo(int newHeight) {
  SetHeight(std::max(height(), newHeight));
  // The width never changes, so the old texels keep their places and the new ones are zero.
  texels.resize(static_cast<size_t>(width()) * height());
  // The device's copy still has the old height.
  onDevice.reset();
  PictureChanges::Note();
}

EditableTexture::Rows EditableTexture::TakeChangedRows() const { return std::exchange(changed, {}); }

RenderTexture::RenderTexture(int width, int height)
    : Texture(Kind::RenderTarget, std::max(width, 1), std::max(height, 1)) {}
