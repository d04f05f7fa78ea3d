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
  // Returns false where the picture is not whole yet, so that the same list has to be executed again.
  virtual bool Execute(const DrawList& list) = 0;
  // Called in place of Execute in a frame whose picture is the one already shown.
  virtual void Idle() {}
};

// Draws nothing, and so never asks a texture for its pixels.
class NullGraphicsDevice final : public GraphicsDevice {
 public:
  bool Execute(const DrawList&) override { return true; }
};
