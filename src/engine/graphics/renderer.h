#pragma once

#include <memory>
#include <vector>

#include "engine/core/world_local.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/draw_queue.h"
#include "engine/graphics/material.h"

class Camera;
class Drawable;

// Knows the cameras and drawables in play, and turns them into the frame's draw list.
class Renderer {
 public:
  // The list is valid until the world is stepped or this is called again.
  const DrawList& BuildDrawList();
  // Builds the list and has the world's graphics device execute it, unless it would draw the picture
  // that the device drew last and `damaged` does not say that the picture shown was lost. Returns
  // whether there is a new picture to show.
  bool DrawFrame(bool damaged = false);

  // For image effects: a cleared texture that is the caller's until it is released or the frame ends.
  RenderTexture& TakeTemporary(int width, int height);
  void ReleaseTemporary(const RenderTexture& texture);

  // Values that every shader sees.
  ShaderValues globals;

  // For cameras, drawables and sort groups, as they enter and leave play (or, for drawables, idleness).
  void Add(Camera& camera) { cameras.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(cameras, &camera); }
  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);
  uint32_t NextSerial() { return ++serial; }
  const std::vector<Camera*>& Cameras() const { return cameras; }

 private:
  struct Shot {
    Ref<Camera> camera;
    Rect view;
  };

  struct Temporary {
    std::unique_ptr<RenderTexture> texture;
    bool taken = false;
  };

  void PrepareShots();
  void FillQueues();
  void Render(Camera& camera, const Rect& view);

  std::vector<Camera*> cameras;
  std::vector<Drawable*> drawables;  // in no order
  uint32_t serial = 0;

  std::vector<Shot> shots;  // this frame's cameras, by depth
  DrawQueue overlays;
  std::vector<Temporary> temporaries;
  DrawList list;
  // The list built before `list`, and whether each is the picture that the device holds.
  DrawList previous;
  bool listIsShown = false;
  bool previousIsShown = false;
  uint64_t shownChanges = 0;  // PictureChanges::Count() when it was drawn
};

inline Renderer& TheRenderer() { return WorldLocal<Renderer>(); }
