#pragma once

#include <memory>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/image_data.h"

// Executes draw lists with OpenGL ES 3.0. A context must be current for as long as the device lives;
// showing the picture (swapping buffers) is left to the context's owner.
class GlDevice final : public GraphicsDevice {
 public:
  // The size of the context's surface, in pixels. The logical screen is letterboxed into it.
  GlDevice(int surfaceWidth, int surfaceHeight);
  ~GlDevice() override;

  void Resize(int surfaceWidth, int surfaceHeight);
  void Expect(BakedTexture& texture) override;
  void Execute(const DrawList& list) override;
  // The surface as the last list left it.
  ImageData ReadPixels() const;

 private:
  class Executor;

  int width;
  int height;
  std::unique_ptr<Executor> executor;
};
