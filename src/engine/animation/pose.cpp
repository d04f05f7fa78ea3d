/*
 * Turns clip moments into a matrix and tint per bone: bones start as drawn, each layer replaces
 * those it names, and a last pass multiplies parents into children.
 */
#include "engine/animation/pose.h"

namespace {

BonePose Move(const RigFile::Bone& bone, const RigFile::Motion& motion, float share) {
  const Vec2 right = DirectionAt(motion.rotate.At(share, glm::vec3(0)).x);
  const Vec2 scale = motion.scale.At(share, glm::vec3(1));
  const Vec2 move = motion.move.At(share, glm::vec3(0));
  const glm::vec3 tint = motion.tint.At(share, glm::vec3(1));
  const float alpha = motion.alpha.At(share, glm::vec3(bone.alpha)).x;

  Affine matrix{right * scale.x, Perpendicular(right) * scale.y};
  // Keeps the pivot in place but for `move`: at scale 2 a pivot of (10, 0) goes to (20, 0), so the
  // origin becomes (-10, 0).
  matrix.origin = bone.pivot + move - matrix.Vector(bone.pivot);
  return {matrix, {tint.r, tint.g, tint.b, alpha}};
}

}  // namespace

void ComputePose(const RigFile& rig, std::span<const ClipMoment> layers, Pose& pose) {
  for (size_t index = 0; index < rig.bones.size(); ++index) {
    pose[index] = {.tint = kWhite.WithAlpha(rig.bones[index].alpha)};
  }
  for (const auto& [clip, share] : layers) {
    for (const RigFile::Motion& motion : clip->motions) {
      pose[motion.bone] = Move(rig.bones[motion.bone], motion, share);
    }
  }
  // A parent is finished before its children, so its entry already holds its own ancestors.
  for (int index : rig.parentsFirst) {
    if (rig.bones[index].parent == RigFile::kNone) continue;
    const BonePose& parent = pose[rig.bones[index].parent];
    pose[index] = {parent.matrix * pose[index].matrix, parent.tint * pose[index].tint};
  }
}
