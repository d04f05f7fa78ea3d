/*
 * Checks that FramePacer gives sixty frames a second at several display rates and drops the
 * backlog of a long stall.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr FramePacer::Moment kStart{};

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
  for (int refreshRate : {24, 60, 75, 144}) {
    FramePacer pacer(kStart);
    int frames = 0;
    for (int picture = 1; picture <= 10 * refreshRate; ++picture) {
      // Multiplying before dividing keeps rounding errors from adding up: at 144 Hz, picture 1440
      // falls at exactly 10 s.
      frames += pacer.TakeFrames(kStart + 1'000'000'000ns * picture / refreshRate);
    }
    EXPECT_EQ(frames, 600) << refreshRate;
  }
}

TEST(FramePacer, ForgetsALongStall) {
  FramePacer pacer(kStart);
  EXPECT_EQ(pacer.TakeFrames(kStart + 5s), FramePacer::kMostFramesPerPicture);
  EXPECT_GT(pacer.NextPicture(60), kStart + 5s);
  EXPECT_EQ(pacer.TakeFrames(pacer.NextPicture(60)), 1);
  EXPECT_EQ(pacer.TakeFrames(pacer.NextPicture(30)), 2);
}

}  // namespace
