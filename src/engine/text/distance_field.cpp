#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace {

constexpr float kReach = DistanceField::kReach;

// What the edges seen so far say about one texel.
struct Sample {
  float squaredDistance = kReach * kReach;
  int crossings = 0;  // signed count of the edges between this texel and its left neighbour
};

// Edges are in texels here, and the centres of the texels lie on whole numbers.
void MeasureDistances(ContourEdge edge, int width, int height, std::span<Sample> samples) {
  const glm::ivec2 first = glm::max(glm::ceil(glm::min(edge.from, edge.to) - kReach), Vec2(0, 0));
  const glm::ivec2 last = glm::min(glm::max(edge.from, edge.to) + kReach, Vec2(width - 1, height - 1));
  const Vec2 along = edge.to - edge.from;
  const Vec2 projection = along / LengthSqr(along);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 offset = Vec2(x, y) - edge.from;
      const Vec2 away = offset - along * std::clamp(Dot(offset, projection), 0.f, 1.f);
      float& nearest = samples[y * width + x].squaredDistance;
      nearest = std::min(nearest, LengthSqr(away));
    }
  }
}

void CountCrossings(ContourEdge edge, int width, std::span<Sample> samples) {
  const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
  for (int y = static_cast<int>(std::ceil(low)); y < high; ++y) {
    const float x = std::lerp(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
    samples[y * width + static_cast<int>(std::ceil(x))].crossings += edge.to.y > edge.from.y ? 1 : -1;
  }
}

}  // namespace

DistanceField::DistanceField(std::span<const ContourEdge> contours) {
  if (contours.empty()) return;

  Vec2 min = contours.front().from;
  Vec2 max = min;
  for (const ContourEdge& edge : contours) {
    min = glm::min(min, edge.to);
    max = glm::max(max, edge.to);
  }
  corner = glm::floor(min * kTexelsPerEm) - static_cast<float>(kReach);
  const glm::ivec2 size = glm::ceil(max * kTexelsPerEm) + static_cast<float>(kReach) - corner;
  width = size.x;
  height = size.y;

  std::vector<Sample> samples(width * height);
  const Vec2 firstCentre = corner + 0.5f;
  for (const ContourEdge& inEms : contours) {
    const ContourEdge edge{inEms.from * kTexelsPerEm - firstCentre, inEms.to * kTexelsPerEm - firstCentre};
    if (edge.from == edge.to) continue;
    MeasureDistances(edge, width, height, samples);
    CountCrossings(edge, width, samples);
  }

  // Contours are closed, so the winding is back at zero at the end of every row.
  int winding = 0;
  texels.reserve(samples.size());
  for (const Sample& sample : samples) {
    winding += sample.crossings;
    const float depth = std::sqrt(sample.squaredDistance) / kReach * (winding != 0 ? 1 : -1);
    texels.push_back(static_cast<uint8_t>(std::lround(127.5f + 127.5f * depth)));
  }
}
