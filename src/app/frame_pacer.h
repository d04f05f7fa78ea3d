#pragma once

#include <algorithm>
#include <chrono>

// Shares real time out into fixed frames. A machine that cannot keep up gets a few frames for each
// picture, and beyond that a slower game, never an ever longer backlog.
class FramePacer {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  static constexpr int kFramesPerSecond = 60;
  static constexpr int kMostFramesPerPicture = 4;
  static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / kFramesPerSecond};

  explicit FramePacer(Moment now) : simulated(now) {}

  // When there will be enough to do for another picture.
  Moment NextPicture(int picturesPerSecond) const {
    const int frames = picturesPerSecond > 0 ? kFramesPerSecond / picturesPerSecond : 1;
    return simulated + std::clamp(frames, 1, kMostFramesPerPicture) * kFrame;
  }

  // How many frames to run now.
  int TakeFrames(Moment now) {
    const auto due = (now - simulated) / kFrame;
    simulated += due * kFrame;
    return static_cast<int>(std::min<int64_t>(due, kMostFramesPerPicture));
  }

 private:
  Moment simulated;
};
