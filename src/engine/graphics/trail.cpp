/*
 * Remembers where a moving node has been and draws a ribbon through those places. LateFrame ages
 * the points, drops the expired ones and adds the newest; Draw joins neighbouring points with
 * quads, using CrossSection for the place, color and half width at each. A point's age as a share
 * of `seconds` drives its width, color, alpha and place in the texture.
 */
#include "engine/graphics/trail.h"

#include "engine/graphics/bounds.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

REGISTER_COMPONENT(Trail);

namespace {

// A line along the ribbon, from its right edge (-1) to its left (1).
struct Lane {
  float offset;
  bool visible;
};

constexpr Lane kTexturedLanes[] = {{-1, true}, {1, true}};
// A plain band has no texture to smooth its edges, so they fade.
constexpr Lane kPlainLanes[] = {{-1, false}, {-0.6f, true}, {0.6f, true}, {1, false}};

}  // namespace

void Trail::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("seconds", seconds);
  fields("width", width);
  fields("color", color);
  fields("spacing", spacing);
  fields("glow", glow);
  fields("sprite", sprite);
  fields("widthOverLife", widthOverLife);
  fields("alphaOverLife", alphaOverLife);
  fields("colorOverLife", colorOverLife);
}

void Trail::Clear() {
  points.clear();
  lastPosition.reset();
}

// Room for about one point per frame of the lifetime, so that a moving trail need not reallocate.
void Trail::Created() { points.reserve(static_cast<size_t>(std::max(seconds, 0.f) / kFrameSeconds) + 3); }

void Trail::Disabled() {
  Drawable::Disabled();
  Clear();
}

void Trail::LateFrame() {
  for (Point& point : points) point.age += Time::Delta();
  std::erase_if(points, [&](const Point& point) { return point.age >= seconds; });

  const Vec2 position = node().Position();
  // The position is recorded even when no point is laid. Right after Clear there is no previous
  // one, so that frame only sets the start.
  const std::optional<Vec2> previous = std::exchange(lastPosition, position);
  if (!previous || *previous == position) return;
  // The tail starts where the node was a frame ago, hence its age of one frame. The first step
  // thus already yields the two points that Draw needs.
  if (points.empty()) points.push_back({*previous, Time::Delta()});
  // The head is replaced until it is at least `spacing` from the point before it. With a spacing
  // of 0.2 and steps of 0.08 from 0, the head goes 0.08, 0.16, 0.24; that last one stays, and 0.32
  // becomes the new head.
  const bool headIsLoose =
      points.size() > 1 && Distance(points.back().position, points[points.size() - 2].position) < spacing;
  if (headIsLoose) points.pop_back();
  points.push_back({position});
}

Rect Trail::Bounds() const {
  Rect bounds = Rect::Around(node().Position(), Vec2(0));
  for (const Point& point : points) {
    // The ribbon may run in any direction, so half its width is added on all sides.
    const float reach = widthOverLife.Scale(width, point.age / seconds) / 2;
    bounds = Union(bounds, Rect::Around(point.position, Vec2(reach)));
  }
  return bounds;
}

std::pair<Vertex, Vec2> Trail::CrossSection(size_t index) const {
  const Point& point = points[index];
  // The direction runs from the point before to the point after, which turns corners evenly. At
  // either end the point itself stands in for the missing neighbour, so there must be at least two
  // points.
  const Vec2 along =
      points[std::min(index + 1, points.size() - 1)].position - points[index ? index - 1 : 0].position;
  const float share = point.age / seconds;
  Color tint = colorOverLife.Scale(color, share);
  tint.a = alphaOverLife.Scale(tint.a, share);
  const Vec2 uv =
      sprite ? Vec2(Lerp(sprite->uv.max.x, sprite->uv.min.x, share), sprite->uv.Center().y) : Vec2(0);
  return {{point.position, uv, Premultiply(tint, glow)},
          Perpendicular(Normalized(along)) * (widthOverLife.Scale(width, share) / 2)};
}

void Trail::Draw(DrawList& list) {
  if (points.size() < 2) return;
  list.Use(sprite ? sprite->texture : nullptr, material.Get());
  const auto lanes = sprite ? std::span<const Lane>(kTexturedLanes) : kPlainLanes;
  const Vec2 uvToLeft(0, sprite ? sprite->uv.Size().y / 2 : 0);
  const auto corner = [&](const std::pair<Vertex, Vec2>& section, Lane lane) {
    const auto& [middle, toLeft] = section;
    return Vertex{middle.position + toLeft * lane.offset, middle.uv + uvToLeft * lane.offset,
                  lane.visible ? middle.color : Rgba8{}};
  };

  auto back = CrossSection(0);
  for (size_t index = 1; index < points.size(); ++index) {
    const auto front = CrossSection(index);
    // Each pair of neighbouring lanes makes one strip: one for a textured ribbon, three for a
    // plain band. Five points of a plain band therefore take 4 * 3 = 12 quads.
    for (size_t lane = 1; lane < lanes.size(); ++lane) {
      Vertex* quad = list.AddQuads(1);
      quad[0] = corner(back, lanes[lane - 1]);
      quad[1] = corner(front, lanes[lane - 1]);
      quad[2] = corner(front, lanes[lane]);
      quad[3] = corner(back, lanes[lane]);
    }
    // Sharing the cross-section makes the next quads start exactly where these end, without a gap
    // at a bend.
    back = front;
  }
}
