#pragma once

#include <deque>
#include <memory>

#include "engine/core/math.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/image_data.h"
#include "engine/graphics/texture.h"

// Executes draw lists with OpenGL ES 3.0. A context must be current for as long as the device lives;
// showing the picture (swapping buffers) is left to the context's owner.
class GlDevice final : public GraphicsDevice {
 public:
  // The game's art is drawn for the layout's 1080 x 1920.
  static constexpr Vec2 kGameArtPicture{1080, 1920};

  // The size of the context's surface, in pixels. The logical screen is letterboxed into it.
  // A window's device may show black until the art of its first picture has been decoded, rather than
  // hold the game up meanwhile; a device whose pictures are read back always draws them whole.
  GlDevice(int surfaceWidth, int surfaceHeight, bool blankUntilReady = false);
  ~GlDevice() override;

  void Resize(int surfaceWidth, int surfaceHeight);
  // The size of picture that the art is drawn for, texel for pixel. A smaller surface never samples the
  // finest levels of it, so those are left out of the GPU's memory. Without it, every level is kept.
  void ShowArtDrawnFor(Vec2 picture);
  void Expect(BakedTexture& texture) override;
  bool Execute(const DrawList& list) override;
  void Idle() override { PrepareExpected(); }
  // The surface as the last list left it.
  ImageData ReadPixels() const;

 private:
  class Executor;

  void PrepareExpected();
  void FitArtToSurface();

  int width;
  int height;
  Vec2 artPicture{0, 0};
  std::unique_ptr<Executor> executor;
  // Put on the GPU one a frame, while the loading screen shows, rather than all in the frame that first
  // draws with them: on a software rasteriser an atlas page takes a frame's time by itself.
  std::deque<Ref<BakedTexture>> expected;
  bool blankUntilReady;
};
