#include "engine/animation/pose.h"

#include <glm/mat2x2.hpp>
#include <glm/trigonometric.hpp>

namespace {

BonePose Move(const RigFile::Bone& bone, const RigFile::Motion& motion, float share) {
  const float angle = glm::radians(motion.rotate.At(share, glm::vec3(0)).x);
  const glm::vec2 scale = motion.scale.At(share, glm::vec3(1));
  const glm::vec2 move = motion.move.At(share, glm::vec3(0));
  const glm::vec2 right(glm::cos(angle), glm::sin(angle));
  const glm::mat2 axes(right * scale.x, glm::vec2(-right.y, right.x) * scale.y);
  return {{axes[0], axes[1], bone.pivot + move - axes * bone.pivot},
          {motion.tint.At(share, glm::vec3(1)), motion.alpha.At(share, glm::vec3(bone.alpha)).x}};
}

BonePose Within(const BonePose& parent, const BonePose& child) {
  const glm::mat2 axes(parent.matrix);
  return {{axes * child.matrix[0], axes * child.matrix[1], axes * child.matrix[2] + parent.matrix[2]},
          parent.tint * child.tint};
}

}  // namespace

void ComputePose(const RigFile& rig, std::span<const ClipMoment> layers, Pose& pose) {
  for (size_t index = 0; index < rig.bones.size(); ++index) {
    pose[index] = {.tint = {1, 1, 1, rig.bones[index].alpha}};
  }
  for (const auto& [clip, share] : layers) {
    for (const RigFile::Motion& motion : clip->motions) {
      pose[motion.bone] = Move(rig.bones[motion.bone], motion, share);
    }
  }
  for (int index : rig.parentsFirst) {
    const int parent = rig.bones[index].parent;
    if (parent != RigFile::kNone) pose[index] = Within(pose[parent], pose[index]);
  }
}
