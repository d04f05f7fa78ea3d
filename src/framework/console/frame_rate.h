#pragma once

#include <cstdint>

#include "engine/scene/component.h"

// Counts pictures against the wall clock; the world's own frames are fixed and would always say 60.
class FrameRateMeter {
 public:
  // `interval` is how many seconds each reading is averaged over.
  void CountPicture(float interval);
  float Reading() const { return reading; }

 private:
  int64_t countedSince = -1;  // milliseconds
  int pictures = 0;
  float reading = 0;
};

// Prints the frame rate in the top right corner.
class KXFPS final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Gui() override;

  float timeInterval = 0.5f;
  FrameRateMeter m_Fps;
};
