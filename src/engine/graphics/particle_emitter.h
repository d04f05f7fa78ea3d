#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/ramp.h"
#include "engine/graphics/sprite.h"

// A number that each particle draws for itself. In content: [least, most], or one number.
struct Spread {
  void Read(const Value& value);
  float Pick() const;

  float least = 0;
  float most = least;
};

// Throws out short-lived sprites; docs/content.md explains the fields. An effect is a tree of emitters,
// so Play, Pause, Stop, Clear and IsAlive take in the emitters below this one's node as well.
// Particles are born late in the frame: an effect can be played first and placed afterwards.
class ParticleEmitter final : public Drawable {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;
  void FetchAhead() const override;

  // Goes on after a pause, and otherwise starts emitting from the beginning.
  void Play();
  void Pause();
  // Ends the emission; living particles live on.
  void Stop();
  void Clear();
  // Whether there are particles, or more are to come.
  bool IsAlive() const;
  // Of this emitter alone.
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  Color color;  // of the particles born from now on

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Vec2 heading;  // a unit vector; it outlasts a velocity that drag has used up
    float age;     // as a share of the life
    float ageing;  // that share a second
    float scale;
    float rotation;
    float spin;
    Color color;
    int spriteIndex;
    bool mirrored;
  };

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void LateFrame() override;

  template <class Visitor>
  void ForEachEmitter(Visitor visit) const;
  void Restart();
  void FollowActivity();
  void Emit(float seconds);
  void Spawn();
  void Advance(float seconds);
  // Widens `reach` to hold the particle.
  void Enclose(const Particle& particle);
  Affine PlacementOf(const Particle& particle) const;
  Affine SpaceToWorld() const;

  // When
  bool playOnEnable = true;
  bool looping = false;
  bool realTime = false;
  float delay = 0;
  float duration = 1;
  Spread burst;
  float rate = 0;

  // Where and how fast
  bool worldSpace = false;
  Spread radius;
  Vec2 area{0};
  Vec2 squash{1};
  float direction = 0;
  float arc = 360;
  bool outward = false;
  Spread speed;
  Vec2 gravity{0};
  float drag = 0;

  // What it looks like
  std::vector<Ref<Sprite>> sprites;
  bool flipbook = false;
  Spread life{1};
  Spread scale{1};
  Vec2 stretch{1};
  Spread rotation;
  Spread spin;
  bool alignToMotion = false;
  bool randomFlip = false;
  std::vector<Color> palette;
  float glow = 0;
  Ramp<float> scaleOverLife;
  Ramp<float> alphaOverLife;
  Ramp<Color> colorOverLife;

  std::vector<Particle> particles;  // oldest first
  // Around the particles, in the space that they live in; kept as they move, since culling reads it
  // every frame. Valid while there are particles.
  Rect reach;
  bool emitting = false;
  bool paused = false;
  bool burstIsDue = false;
  float clock = 0;  // seconds into the cycle; negative during the delay
  float owed = 0;   // the fraction of a particle that the rate has not yet paid out
  float spriteReach = 0;
};
