#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/graphics/image_data.h"

// A graphics device's copy of a texture. It ends with the texture.
struct DeviceTexture {
  virtual ~DeviceTexture() = default;
};

// A picture that can be drawn with; uv (0, 0) is its top left. This base has no pixels of its own.
class Texture : public Asset {
 public:
  enum class Kind { Baked, Editable, RenderTarget };

  Kind kind() const { return kind_; }
  int width() const { return width_; }
  int height() const { return height_; }

  mutable std::unique_ptr<DeviceTexture> onDevice;

 protected:
  Texture(Kind kind, int width, int height) : kind_(kind), width_(width), height_(height) {}

  void SetHeight(int height) { height_ = height; }

 private:
  Kind kind_;
  int width_;
  int height_;
};

// Fixed, premultiplied pixels. They are fetched only when a device wants them, so a run without a
// picture never decodes any.
class BakedTexture final : public Texture {
 public:
  BakedTexture(int width, int height, std::function<ImageData()> fetch)
      : Texture(Kind::Baked, width, height), fetch(std::move(fetch)) {}

  // Levels `first` to `last` of the mipmap chain, where level 0 is the pixels and each level is half the
  // one before. A level finer than `first` lives only until the next one is made from it.
  struct LevelRange {
    bool operator==(const LevelRange&) const = default;

    int first = 0;
    int last = 0;
  };
  using Levels = std::vector<ImageData>;

  // Fetches on another thread, so that a boss's first frame does not wait for a decoder, and neither
  // waits for its mipmaps there. Pages are decoded one at a time, since a decoder holds about twice the
  // page's pixels at once.
  void Prefetch(LevelRange levels) const;
  // Whether Pixels would still wait for a prefetch.
  bool IsBeingFetched() const;
  Levels Pixels(LevelRange levels) const;

 private:
  std::function<ImageData()> fetch;
  mutable std::future<Levels> prefetch;
  mutable LevelRange prefetched;
};

// One byte a texel, written at run time (glyphs). Shaders see the byte in all four channels, which
// is premultiplied white.
class EditableTexture final : public Texture {
 public:
  struct Rows {
    int first = 0;
    int end = 0;
  };

  EditableTexture(int width, int height);

  // Copies a block of `width` x `height` bytes to the place (x, y) from the top left.
  void Write(int x, int y, int width, int height, const uint8_t* block);
  // Adds blank rows at the bottom.
  void GrowTo(int height);
  const uint8_t* Row(int y) const { return &texels[static_cast<size_t>(y) * width()]; }
  // For the device: the rows written since it last asked.
  Rows TakeChangedRows() const;

 private:
  std::vector<uint8_t> texels;
  mutable Rows changed;
};

// A texture that a camera or an image effect draws into.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height);
};
