#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/ramp.h"
#include "engine/graphics/sprite.h"

struct Vertex;

// A ribbon along the path that its node has lately taken. Points are laid only while the node moves,
// so the trail of something that has stopped runs out. Leaving play clears it.
class Trail final : public Drawable {
 public:
  Trail() { drawsOnAnyThread = true; }
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;

  int PointCount() const { return static_cast<int>(points.size()); }
  // Call it after a jump, or the ribbon spans the gap.
  void Clear();

  float seconds = 0.2f;  // that a point lasts
  float width = 0.3f;    // units, whatever the node's scale
  Color color;

 private:
  struct Point {
    Vec2 position;
    float age = 0;  // seconds
  };

  void Created() override;
  void Disabled() override;
  void LateFrame() override;

  // The point as a place on the ribbon's middle line, and the offset from there to its left edge.
  std::pair<Vertex, Vec2> CrossSection(size_t index) const;

  float spacing = 0.2f;  // the least distance between points, in units
  float glow = 0;
  Ref<Sprite> sprite;  // stretched along the ribbon with its right end at the head; none is a plain band
  Ramp<float> widthOverLife;
  Ramp<float> alphaOverLife;
  Ramp<Color> colorOverLife;

  std::vector<Point> points;  // oldest first; the last one rides with the node
  std::optional<Vec2> lastPosition;
};
