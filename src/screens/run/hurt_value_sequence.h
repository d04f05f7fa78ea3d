#pragma once

// Where a floating label's text stands at one moment of its sequence.
struct HurtValuePose {
  float localY = 0;
  float scale = 1;
  float alpha = 1;
};

// The hop, pop and fade that a label plays each time it is shown, made once per label from its text's
// height at rest. Each stretch eases out from where the one before it left off:
//   0 to 0.1 s      up by moveValue, growing to 1.05;
//   0.1 to 0.2 s    down to moveValue below the rest, back to its size;
//   from 0.55 s     fading out over timeToFade while it grows or shrinks to scaleValue.
class HurtValueSequence {
 public:
  HurtValueSequence() = default;
  HurtValueSequence(float restY, float moveValue, float scaleValue, float timeToFade);

  HurtValuePose At(float seconds) const;
  // When the label goes back to its pool.
  float Length() const;

 private:
  float restY = 0;
  float moveValue = 0;
  float scaleValue = 1;
  float timeToFade = 0;
};
