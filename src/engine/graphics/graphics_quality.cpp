/*
 * Holds the current quality level for each world and turns it into the share of particles that
 * emitters ask for.
 */
#include "engine/graphics/graphics_quality.h"

#include <algorithm>
#include <array>

#include "engine/core/world_local.h"

namespace {

struct QualityLevel {
  std::string_view name;
  float particleShare;
};

constexpr std::array kLevels{QualityLevel{"Low", 0.25f}, QualityLevel{"Medium", 0.5f},
                             QualityLevel{"High", 1}};

struct QualityState {
  // The last index, here 2 for High.
  int level = static_cast<int>(kLevels.size()) - 1;
};

QualityState& State() { return WorldLocal<QualityState>(); }

}  // namespace

int GraphicsQuality::LevelCount() { return static_cast<int>(kLevels.size()); }
int GraphicsQuality::Level() { return State().level; }
void GraphicsQuality::SetLevel(int level) { State().level = std::clamp(level, 0, LevelCount() - 1); }
// A level out of range throws std::out_of_range here, while ParticleShare indexes unchecked and
// relies on the clamp in SetLevel.
std::string_view GraphicsQuality::LevelName(int level) { return kLevels.at(static_cast<size_t>(level)).name; }
float GraphicsQuality::ParticleShare() { return kLevels[static_cast<size_t>(Level())].particleShare; }
