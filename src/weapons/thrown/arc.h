#pragma once

// A way out and back under a steady pull: `reach` units away after `seconds`, at the start again after
// twice that, and ever faster from there on.
struct Arc {
  float reach;
  float seconds;

  constexpr float StartSpeed() const { return 2 * reach / seconds; }
  constexpr float DistanceAt(float time) const { return StartSpeed() * time * (1 - time / (2 * seconds)); }
};
