#pragma once

#include <array>
#include <span>

#include "engine/animation/rig_file.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

struct BonePose {
  // From the figure as drawn to the figure as posed, both in SVG pixels with y down.
  Affine matrix;
  Color tint;
};

// By the rig's bone index.
using Pose = std::array<BonePose, RigFile::kMaxBones>;

struct ClipMoment {
  const RigFile::Clip* clip = nullptr;
  float share = 0;  // From 0 to 1.
};

// Each clip overrides the bones that it names in the clips before it; the other bones are as drawn.
void ComputePose(const RigFile& rig, std::span<const ClipMoment> layers, Pose& pose);
