#pragma once

#include <array>
#include <memory>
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

// The sprites that an emitter picks from. In content, a list of sprite paths. Copies share the list, which
// never changes once read, as they share their ramps: drawing a crowd's thousands of sparks then reads
// one list that stays in the cache, instead of one each.
class SpriteList {
 public:
  void Read(const Value& value);

  bool IsEmpty() const { return !sprites; }
  size_t Size() const { return sprites ? sprites->size() : 0; }
  const Sprite& operator[](size_t index) const { return *(*sprites)[index]; }
  const std::vector<Ref<Sprite>>& All() const;

 private:
  std::shared_ptr<const std::vector<Ref<Sprite>>> sprites;  // null rather than empty
};

// Throws out short-lived sprites; docs/content.md explains the fields. An effect is a tree of emitters,
// so Play, Pause, Stop, Clear and IsAlive take in the emitters below this one's node as well.
// Particles are born late in the frame: an effect can be played first and placed afterwards.
class ParticleEmitter final : public Drawable {
 public:
  ParticleEmitter() {
    drawsOnAnyThread = true;
    comesInParts = true;
  }
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;
  void FetchAhead() const override;
  int PartCount() const override;
  int PartWeight() const override { return kParticlesInPart / 4; }
  void DrawPart(DrawList& list, int part) override;

  // Goes on after a pause, and otherwise starts emitting from the beginning.
  void Play();
  void Pause();
  // Ends the emission; living particles live on.
  void Stop();
  void Clear();
  // Throws out one burst from each emitter, as if the effect stood at `place`, alongside the particles
  // already flying and without playing it. So one effect in play can show the sparks of a whole crowd's
  // hits, which are then advanced and drawn together.
  void BurstAt(Vec2 place);
  // Stops it, and keeps it from playing when it is enabled again, below as well: from now on it throws
  // out only the bursts that it is asked for.
  void BurstOnly();
  // Whether there are particles, or more are to come.
  bool IsAlive() const;
  // Of this emitter alone.
  int ParticleCount() const { return static_cast<int>(particles.Size()); }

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

  // The particles, oldest first. An effect has a few at a time as a rule, and those lie inside the
  // emitter, which is in the cache anyway when it is advanced and drawn; more move out to the heap.
  class ParticleList {
   public:
    ParticleList() = default;
    ParticleList(const ParticleList&) = delete;
    ParticleList& operator=(const ParticleList&) = delete;

    void Reserve(size_t count);
    void Add(const Particle& particle);
    // Keeps the first `count`.
    void Shorten(size_t count) { size = count; }
    void Clear() { size = 0; }

    size_t Size() const { return size; }
    bool IsEmpty() const { return size == 0; }
    Particle& operator[](size_t index) { return Items()[index]; }
    const Particle& operator[](size_t index) const { return Items()[index]; }
    Particle* begin() { return Items(); }
    Particle* end() { return Items() + size; }
    const Particle* begin() const { return Items(); }
    const Particle* end() const { return Items() + size; }
    // Where the first particles lie while there are few, found without reading the list.
    const Particle* Inside() const { return inside.data(); }

   private:
    static constexpr size_t kInside = 4;  // a hit spark's chips

    Particle* Items() { return outside ? outside.get() : inside.data(); }
    const Particle* Items() const { return outside ? outside.get() : inside.data(); }

    size_t size = 0;
    size_t capacity = kInside;
    std::unique_ptr<Particle[]> outside;
    std::array<Particle, kInside> inside;
  };

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void LateFrame() override;
  void FetchForPass() const override;

  template <class Visitor>
  void ForEachEmitter(Visitor visit) const;
  // An emitter with many particles is drawn in parts of this many, perhaps on different threads; a
  // hit spark's four weigh about as much as an ordinary drawable.
  static constexpr int kParticlesInPart = 1024;

  void Restart();
  void FollowActivity();
  void Emit(float seconds);
  // Of a burst, at the graphics quality of the moment.
  int BurstCount() const;
  // Moved by `shift` in the space that the particles live in.
  void Spawn(Vec2 shift = Vec2(0));
  void Burst(Vec2 worldShift);
  void DrawParticles(DrawList& list, size_t begin, size_t end) const;
  void Advance(float seconds);
  // Widens `reach` to hold the particle.
  void Enclose(const Particle& particle);
  Affine PlacementOf(const Particle& particle) const;
  Affine SpaceToWorld() const;

  // What a frame reads of a playing emitter comes first, up to its particles, so that each of the
  // thousands of hit sparks in a crowd costs few cache lines; the rest of the settings follow.
  bool emitting = false;
  bool paused = false;
  bool burstIsDue = false;
  bool realTime = false;
  bool worldSpace = false;
  bool flipbook = false;
  bool alignToMotion = false;
  float drag = 0;
  Vec2 gravity{0};
  Vec2 stretch{1};
  float glow = 0;
  float spriteReach = 0;
  // Around the particles, in the space that they live in; kept as they move, since culling reads it
  // every frame. Valid while there are particles.
  Rect reach;
  SpriteList sprites;
  Ramp<float> scaleOverLife;
  Ramp<float> alphaOverLife;
  Ramp<Color> colorOverLife;
  ParticleList particles;

  // When
  bool playOnEnable = true;
  bool looping = false;
  float delay = 0;
  float duration = 1;
  Spread burst;
  float rate = 0;
  float clock = 0;  // seconds into the cycle; negative during the delay
  float owed = 0;   // the fraction of a particle that the rate has not yet paid out

  // Where and how fast
  Spread radius;
  Vec2 area{0};
  Vec2 squash{1};
  float direction = 0;
  float arc = 360;
  bool outward = false;
  Spread speed;

  // What it looks like
  Spread life{1};
  Spread scale{1};
  Spread rotation;
  Spread spin;
  bool randomFlip = false;
  std::vector<Color> palette;
};
