#pragma once

#include <memory>

#include "platform/gl/gl_device.h"

// The real renderer without a display, for tests and tools. One may exist at a time, and none beside
// a window.
class OffscreenDevice final : public GraphicsDevice {
 public:
  // Throws std::runtime_error when the machine has no OpenGL ES 3.0.
  OffscreenDevice(int width, int height);
  ~OffscreenDevice() override;

  bool Execute(const DrawList& list) override { return device.Execute(list); }
  void ShowArtDrawnFor(Vec2 picture) { device.ShowArtDrawnFor(picture); }
  // The picture of a list; `SavePng` writes it to a file.
  ImageData Capture(const DrawList& list);

 private:
  struct Context;

  std::unique_ptr<Context> context;
  GlDevice device;
};
