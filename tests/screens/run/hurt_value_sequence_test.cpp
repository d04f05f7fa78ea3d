/*
 * Samples the pose of a hurt value at chosen moments and checks its total length, which pins the
 * timing without a scene or a running clock.
 */
#include "screens/run/hurt_value_sequence.h"

#include <gtest/gtest.h>

namespace {

TEST(HurtValueSequenceTest, HopsPopsLingersAndFades) {
  const HurtValueSequence sequence(1.4f, 0.22f, 0.6f, 0.15f);
  struct Moment {
    float seconds;
    HurtValuePose pose;
  };
  // From height 1.4 a hop of 0.22 peaks at 1.62 and settles at 1.18. The fade of 0.15 starts at
  // 0.55, so at 0.625 it is half run and, eased out, three quarters done: alpha 0.25.
  for (const auto& [seconds, pose] : {
           Moment{0, {1.4f, 1, 1}},
           {0.05f, {1.565f, 1.0375f, 1}},  // eased out: three quarters of the way at half the time
           {0.1f, {1.62f, 1.05f, 1}},
           {0.2f, {1.18f, 1, 1}},
           {0.4f, {1.18f, 1, 1}},
           {0.625f, {1.18f, 0.7f, 0.25f}},
           {0.7f, {1.18f, 0.6f, 0}},
           {5, {1.18f, 0.6f, 0}},
       }) {
    const HurtValuePose shown = sequence.At(seconds);
    EXPECT_NEAR(shown.localY, pose.localY, 1e-5f) << seconds;
    EXPECT_NEAR(shown.scale, pose.scale, 1e-5f) << seconds;
    EXPECT_NEAR(shown.alpha, pose.alpha, 1e-5f) << seconds;
  }
}

TEST(HurtValueSequenceTest, EndsWhenTheFadeHasRunOrTheHopIsOver) {
  EXPECT_FLOAT_EQ(HurtValueSequence(0, 0.2f, 1, 0.5f).Length(), 1.05f);
  EXPECT_FLOAT_EQ(HurtValueSequence(0, 0.2f, 1, 0).Length(), 0.55f);
  // A fade of no length must land exactly on its end pose, with no division of zero by zero.
  const HurtValuePose faded = HurtValueSequence(0, 0.2f, 0.5f, 0).At(0.55f);
  EXPECT_EQ(faded.alpha, 0);
  EXPECT_EQ(faded.scale, 0.5f);
}

}  // namespace
