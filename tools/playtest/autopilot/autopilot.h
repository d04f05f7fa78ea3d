#pragma once

#include "playtest/autopilot/surroundings.h"

class Hands;

// A fair but competent player. It sees only the screen, makes up its mind a few times a second, and acts by
// stick and taps. Of the windows it answers only the cards.
class Autopilot {
 public:
  // Call it before each frame.
  void Play(Hands& hands);

 private:
  Vec2 ChooseHeading() const;
  // Both for a walk that way, or for standing still.
  float Risk(Vec2 direction) const;
  float Appeal(Vec2 direction) const;

  Surroundings seen;
  Vec2 heading{0};
  int framesToDecision = 0;
};
