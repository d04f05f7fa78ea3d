#pragma once

#include <deque>
#include <memory>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/image_data.h"
#include "engine/graphics/texture.h"

// Executes draw lists with OpenGL ES 3.0. A context must be current for as long as the device lives;
// showing the picture (swapping buffers) is left to the context's owner.
class GlDevice final : public GraphicsDevice {
 public:
  // The size of the context's surface, in pixels. The logical screen is letterboxed into it.
  // A window's device may show black until the art of its first picture has been decoded, rather than
  // hold the game up meanwhile; a device whose pictures are read back always draws them whole.
  GlDevice(int surfaceWidth, int surfaceHeight, bool blankUntilReady = false);
  ~GlDevice() override;

  void Resize(int surfaceWidth, int surfaceHeight);
  void Expect(BakedTexture& texture) override;
  bool Execute(const DrawList& list) override;
  void Idle() override { PrepareExpected(); }
  // The surface as the last list left it.
  ImageData ReadPixels() const;

 private:
  class Executor;

  void PrepareExpected();

  int width;
  int height;
  std::unique_ptr<Executor> executor;
  // Put on the GPU one a frame, while the loading screen shows, rather than all in the frame that first
  // draws with them: on a software rasteriser an atlas page takes a frame's time by itself.
  std::deque<Ref<BakedTexture>> expected;
  bool blankUntilReady;
};
