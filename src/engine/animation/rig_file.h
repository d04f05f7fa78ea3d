#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/animation/key_curve.h"

// A rig as it is authored (docs/content.md): SVG pixels with y down, degrees clockwise.
struct RigFile {
  static constexpr int kMaxBones = 64;
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent = kNone;
    glm::vec2 pivot{};
    float alpha = 1;
    std::string sprite;  // Empty for a bone that only moves others.
    int line = 0;
  };

  struct Motion {
    int bone = kNone;
    KeyCurve rotate, move, scale, alpha, tint;
  };

  struct Clip {
    std::string name;
    float seconds = 0;
    int next = kNone;
    std::vector<Motion> motions;
  };

  struct Source {
    std::string file;  // For messages.
    std::string text;
  };
  // Finds a rig by its resource path.
  using Reader = std::function<std::optional<Source>(const std::string& path)>;

  // Throws std::runtime_error, naming file and line.
  static RigFile Load(const std::string& path, const Reader& read);

  std::string file;
  std::string atlas;
  bool mirrored = false;
  std::vector<Bone> bones;        // Back to front.
  std::vector<int> parentsFirst;  // Indices of all the bones.
  std::vector<Clip> clips;        // Its own, then those that it takes over.
};
