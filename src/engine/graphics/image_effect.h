#pragma once

#include "engine/scene/component.h"

class DrawList;
class RenderTexture;

// Reworks the picture of the camera on its node. Several run in the order of the node's components.
class ImageEffect : public Component {
 public:
  // Records, with DrawList::Blit, the passes that turn `source` into `destination`. Textures for the
  // steps between come from Renderer::TakeTemporary.
  virtual void Apply(DrawList& list, RenderTexture& source, RenderTexture& destination) = 0;
};
