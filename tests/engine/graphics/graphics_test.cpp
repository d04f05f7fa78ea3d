/*
 * Sets up the world that the graphics tests share and turns short YAML fragments into cameras,
 * nodes and sprites. The constructor writes atlases and layer settings to the asset folder,
 * reboots so that the new world starts with them, and then adds the camera. AddCamera and Square
 * both go through Place, which builds a node with one component. Quads reads back what the
 * renderer would draw.
 */
#include "engine/graphics/graphics_test.h"

#include "engine/graphics/atlas_file.h"
#include "engine/graphics/bounds.h"

namespace {

constexpr int kCell = 32;

ImageData Page() {
  ImageData page(2 * kCell, kCell, {255, 255, 255, 255});
  for (int y = 0; y < kCell; ++y) {
    // The colours are premultiplied: blue at half alpha is stored as 128 and not 255.
    std::fill_n(&page.At(kCell, y), kCell, y < kCell / 2 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 128, 128});
  }
  return page;
}

std::string AtlasText() {
  // Both sprites keep the padding free on all sides of their cell.
  constexpr int kInset = AtlasFile::kPadding, kSide = kCell - 2 * kInset;
  return AtlasFile{{{"page.png", 2 * kCell, kCell}},
                   {{"white", 0, kInset, kInset, kSide, kSide, -50, -50, 100, 100, 10, 20, 30, 40, true},
                    {"flag", 0, kCell + kInset, kInset, kSide, kSide, -50, -50, 100, 100}}}
      .ToText();
}

}  // namespace

GraphicsTest::GraphicsTest() {
  WriteAsset("Atlas/A.atlas", AtlasText());
  WriteAsset("Atlas/B.atlas", AtlasText());
  Page().SavePng(platform.assetFolder + "/Atlas/page.png");
  WriteAsset("Config/Layers.yaml", "{type: Layers, names: [Default, UI], meets: {}}");
  WriteAsset("Config/SortingLayers.yaml",
             "{type: SortingLayers, names: [Default, Ground, Actors, Effects], sortedByY: [Actors]}");
  // This must follow the writing of the settings and come before the camera, which would not
  // outlive the old world.
  Reboot({.screenSize = {100, 100}});
  camera = &AddCamera("layers: [Default]");
}

Camera& GraphicsTest::AddCamera(const std::string& fields) {
  return *Place("Camera: {" + fields + "}").Get<Camera>();
}

Node& GraphicsTest::Place(const std::string& component, Vec2 position, Node* parent) {
  Node& node = Build("components: {" + component + "}", parent);
  // Set after the node has its parent, so the position is in world space and not relative to the
  // parent.
  node.SetPosition(position);
  return node;
}

SpriteView& GraphicsTest::Square(const std::string& fields, Vec2 position, Node* parent) {
  return *Place("SpriteView: {sprite: Atlas/A/white, " + fields + "}", position, parent).Get<SpriteView>();
}

std::vector<Rect> GraphicsTest::Quads() {
  const auto vertices = TheRenderer().BuildDrawList().vertices();
  std::vector<Rect> quads;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Rect corner{vertices[i].position, vertices[i].position};
    // Four vertices in a row make a quad. The first starts a rectangle without extent and the
    // other three widen it, which also works for rotated quads.
    if (i % 4 == 0) quads.push_back(corner);
    quads.back() = Union(quads.back(), corner);
  }
  return quads;
}
