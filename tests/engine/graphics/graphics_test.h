#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_view.h"
#include "support/world_test.h"

// A world with a camera that shows 10 units from top to bottom, and two small atlases.
//
// Both atlases have a page of 64 x 32 texels: on the left "white", opaque, and on the right "flag",
// red above and half-transparent blue below. Each sprite is one unit square around its pivot.
class GraphicsTest : public WorldTest {
 protected:
  GraphicsTest();

  Camera& AddCamera(const std::string& fields);
  // A node with one component: Place("SpriteView: {sprite: Atlas/A/white}").
  Node& Place(const std::string& component, Vec2 position = {0, 0}, Node* parent = nullptr);
  // "white" of the atlas A, with further fields.
  SpriteView& Square(const std::string& fields, Vec2 position = {0, 0}, Node* parent = nullptr);
  // The bounds of each quad of a fresh draw list, back to front.
  std::vector<Rect> Quads();

  Camera* camera = nullptr;
};
