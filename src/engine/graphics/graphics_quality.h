#pragma once

#include <string_view>

// The graphics quality levels, lowest first; a game starts at the highest. A level sets the share of
// particles that emitters throw out, which is where a fight's picture costs the most beyond the crowd
// itself: a burst keeps at least one particle, so no effect disappears, it only thins.
class GraphicsQuality {
 public:
  static int LevelCount();
  static int Level();
  // Held to the levels there are.
  static void SetLevel(int level);
  static std::string_view LevelName(int level);
  // Of what the content asks for, from 0 to 1, at the current level.
  static float ParticleShare();
};
