#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/animation/key_curve.h"
#include "engine/assets/value.h"

// A rig as it is authored (docs/content.md): SVG pixels with y down, degrees clockwise.
struct RigFile {
  static constexpr int kMaxBones = 64;
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent = kNone;
    glm::vec2 pivot{};
    float alpha = 1;
    std::optional<Value> sprite;  // None for a bone that only moves others.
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

  // Finds the document of a rig by its resource path.
  using Reader = std::function<std::optional<Value>(const std::string& path)>;

  // Throws a ContentError.
  static RigFile Read(const Value& document, const Reader& readBase);

  Value atlas;
  bool mirrored = false;
  std::vector<Bone> bones;        // Back to front.
  std::vector<int> parentsFirst;  // Indices of all the bones.
  std::vector<Clip> clips;        // Its own, then those that it takes over.
};
