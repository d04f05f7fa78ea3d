#pragma once

class BakedTexture;
class DrawList;

// Turns a frame's draw list into a picture. The engine decides everything about order and batching;
// a device only executes.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  // The texture has been loaded and will be drawn sooner or later.
  virtual void Expect(BakedTexture&) {}
  virtual void Execute(const DrawList& list) = 0;
};

// Draws nothing, and so never asks a texture for its pixels.
class NullGraphicsDevice final : public GraphicsDevice {
 public:
  void Execute(const DrawList&) override {}
};
