#pragma once

#include <array>
#include <glm/mat3x2.hpp>
#include <glm/vec4.hpp>
#include <span>

#include "engine/animation/rig_file.h"

struct BonePose {
  // From the figure as drawn to the figure as posed, both in SVG pixels with y down.
  glm::mat3x2 matrix{1};
  glm::vec4 tint{1};  // Not premultiplied.
};

// By the rig's bone index.
using Pose = std::array<BonePose, RigFile::kMaxBones>;

struct ClipMoment {
  const RigFile::Clip* clip = nullptr;
  float share = 0;
};

// Each clip overrides the bones that it names in the clips before it; the other bones are as drawn.
void ComputePose(const RigFile& rig, std::span<const ClipMoment> layers, Pose& pose);
