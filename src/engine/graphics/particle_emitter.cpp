/*
 * Emits, moves and draws short-lived sprites. Restart arms an emitter, then LateFrame advances the
 * living particles and lets Emit spawn new ones, while BurstAt spawns at once without touching the
 * clock. Particles live in world space or in the node's space, and SpaceToWorld bridges the two
 * for culling and drawing. Whatever changes the emitting state, the pause or the particle list has
 * to end in FollowActivity, which decides whether the emitter is drawn and called at all.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/core/random.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/time/time.h"

REGISTER_COMPONENT(ParticleEmitter);

namespace {

int PickIndex(size_t count) { return CosmeticRandom().Int(0, static_cast<int>(count)); }

float Signed() { return CosmeticRandom().Float(-1, 1); }

// Inverted, so that the first Union with it yields just the particle's own rectangle.
constexpr Rect kNothing{Vec2(INFINITY), Vec2(-INFINITY)};

}  // namespace

void ParticleEmitter::ParticleList::Reserve(size_t count) {
  if (count <= capacity) return;
  auto items = std::make_unique<Particle[]>(count);
  // The copy has to come before the new array replaces the old one, which may be what begin()
  // points into.
  std::copy(begin(), end(), items.get());
  outside = std::move(items);
  capacity = count;
}

void ParticleEmitter::ParticleList::Add(const Particle& particle) {
  // Created reserves for the emitter's own bursts and rate; bursts asked for through BurstAt come
  // on top and may outgrow that.
  if (size == capacity) Reserve(2 * capacity);
  Items()[size++] = particle;
}

void SpriteList::Read(const Value& value) {
  std::vector<Ref<Sprite>> read;
  ReadValue(read, value);
  // Null sprites are dropped here, so spawning and drawing need not check for them. A list with
  // nothing left is kept as a null pointer, which All turns into an empty vector.
  std::erase_if(read, [](const Ref<Sprite>& sprite) { return !sprite; });
  sprites = read.empty() ? nullptr : std::make_shared<const std::vector<Ref<Sprite>>>(std::move(read));
}

const std::vector<Ref<Sprite>>& SpriteList::All() const {
  static const std::vector<Ref<Sprite>> kNone;
  return sprites ? *sprites : kNone;
}

void Spread::Read(const Value& value) {
  Vec2 ends;
  ReadValue(ends, value);
  if (ends.x > ends.y) value.Fail("the smaller number comes first");
  *this = {ends.x, ends.y};
}

// With equal ends no random number is drawn.
float Spread::Pick() const { return least == most ? least : CosmeticRandom().Float(least, most); }

void ParticleEmitter::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("playOnEnable", playOnEnable);
  fields("looping", looping);
  fields("realTime", realTime);
  fields("delay", delay);
  fields("duration", duration);
  fields("burst", burst);
  fields("rate", rate);

  fields("worldSpace", worldSpace);
  fields("radius", radius);
  fields("area", area);
  fields("squash", squash);
  fields("direction", direction);
  fields("arc", arc);
  fields("outward", outward);
  fields("speed", speed);
  fields("gravity", gravity);
  fields("drag", drag);

  fields("sprites", sprites);
  fields("flipbook", flipbook);
  fields("life", life);
  fields("scale", scale);
  fields("stretch", stretch);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("alignToMotion", alignToMotion);
  fields("randomFlip", randomFlip);
  fields("color", color);
  fields("palette", palette);
  fields("glow", glow);
  fields("scaleOverLife", scaleOverLife);
  fields("alphaOverLife", alphaOverLife);
  fields("colorOverLife", colorOverLife);
}

template <class Visitor>
void ParticleEmitter::ForEachEmitter(Visitor visit) const {
  node().ForEachBelow([&](Node& below) {
    for (const auto& component : below.Components()) {
      if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get())) visit(*emitter);
    }
  });
}

void ParticleEmitter::Play() {
  ForEachEmitter([](ParticleEmitter& emitter) {
    // A paused emitter carries on where it was; one that was not paused starts over. The exchange
    // stands first so that the pause is lifted even out of play.
    if (!std::exchange(emitter.paused, false) && emitter.IsInPlay()) emitter.Restart();
    emitter.FollowActivity();
  });
}

void ParticleEmitter::Pause() {
  ForEachEmitter([](ParticleEmitter& emitter) {
    // An emitter with nothing going on is not marked paused, or the next Play would merely lift
    // the pause instead of restarting it.
    emitter.paused = emitter.emitting || emitter.ParticleCount();
    emitter.FollowActivity();
  });
}

void ParticleEmitter::Stop() {
  ForEachEmitter([](ParticleEmitter& emitter) {
    emitter.emitting = emitter.paused = false;
    emitter.FollowActivity();
  });
}

void ParticleEmitter::Clear() {
  ForEachEmitter([](ParticleEmitter& emitter) {
    emitter.particles.Clear();
    emitter.FollowActivity();
  });
}

void ParticleEmitter::BurstAt(Vec2 place) {
  const Vec2 shift = place - node().Position();
  ForEachEmitter([&](ParticleEmitter& emitter) { emitter.Burst(shift); });
}

// Stop is needed as well as the flag, since an emitter already in play may have started by itself.
// Particles already alive live out their time.
void ParticleEmitter::BurstOnly() {
  ForEachEmitter([](ParticleEmitter& emitter) { emitter.playOnEnable = false; });
  Stop();
}

void ParticleEmitter::Burst(Vec2 worldShift) {
  if (!IsInPlay() || sprites.IsEmpty()) return;
  // A shift is a difference between places, so it is converted as a vector, without the node's
  // translation.
  const Vec2 shift = worldSpace ? worldShift : node().ToWorld().Inverse().Vector(worldShift);
  for (int count = BurstCount(); count > 0; --count) Spawn(shift);
  FollowActivity();
}

bool ParticleEmitter::IsAlive() const {
  bool alive = false;
  ForEachEmitter(
      [&](const ParticleEmitter& emitter) { alive |= emitter.emitting || emitter.ParticleCount(); });
  return alive;
}

void ParticleEmitter::Created() {
  // Counts the bursts that can be alive together. With a longest life of 2.5 and a duration of 1
  // that is 3 + 1 = 4, so bursts of 10 with a rate of 8 reserve 40 + 22 = 62 particles.
  const float bursts = looping && duration > 0 ? std::ceil(life.most / duration) + 1 : 1;
  // A rate pays out at uneven steps, so it may have a couple more alive than its average.
  const float flow = rate > 0 ? rate * life.most + 2 : 0;
  particles.Reserve(static_cast<size_t>(std::max(std::ceil(burst.most) * bursts + flow, 0.f)));
  for (const Ref<Sprite>& sprite : sprites.All()) {
    // The farthest that a sprite reaches from its origin at scale 1. Being a radius, it holds at
    // any rotation and when mirrored.
    const Rect box = sprite->UnitBox();
    spriteReach = std::max(spriteReach, Length(glm::max(-box.min, box.max) * stretch));
  }
}

void ParticleEmitter::Enabled() {
  Drawable::Enabled();
  if (playOnEnable) Restart();
  FollowActivity();
}

void ParticleEmitter::Disabled() {
  Drawable::Disabled();
  // An effect that comes back into play thus starts empty, and only playOnEnable sets it going.
  particles.Clear();
  emitting = paused = false;
  FollowActivity();
}

void ParticleEmitter::Restart() {
  // Without sprites nothing starts, as Spawn would have none to pick from.
  emitting = burstIsDue = !sprites.IsEmpty();
  // Emission waits until the clock has climbed above zero, which takes the delay.
  clock = -delay;
  owed = 0;
}

void ParticleEmitter::LateFrame() {
  const float seconds = realTime ? Time::RealDelta() : Time::Delta();
  if (paused || seconds <= 0) return;
  // Ageing comes before emitting, so that new particles are first drawn at age 0 where they were
  // born.
  if (!particles.IsEmpty()) Advance(seconds);
  if (emitting) Emit(seconds);
  FollowActivity();
}

// Pooled effects stay in play long after their last particle, and there are thousands of them in a
// battle: at rest they are neither culled nor called.
void ParticleEmitter::FollowActivity() {
  // The two conditions differ on purpose of use: during a delay there is nothing to draw but the
  // clock must run, while a paused emitter still shows its particles without being called.
  SetIdle(particles.IsEmpty());
  paused || (!emitting && particles.IsEmpty()) ? Rest(kLateFrame) : Wake(kLateFrame);
}

void ParticleEmitter::Emit(float seconds) {
  clock += seconds;
  if (clock <= 0) return;
  if (std::exchange(burstIsDue, false)) owed += BurstCount();
  // The fraction left in `owed` carries over between frames: a rate of 20 at 60 frames a second
  // adds a third each time, so a particle comes about every third frame. The burst is not scaled
  // here because BurstCount has done it.
  owed += rate * seconds * GraphicsQuality::ParticleShare();
  for (; owed >= 1; --owed) Spawn();
  if (clock + Time::kTolerance < duration) return;
  // A looping emitter starts its next round without the delay and keeps the overshoot: with a
  // duration of 1, a clock of 1.02 goes on from 0.02. The tolerance above can end a round slightly
  // early, hence the floor at zero.
  emitting = burstIsDue = looping;
  clock = std::max(clock - duration, 0.f);
}

int ParticleEmitter::BurstCount() const {
  const float asked = std::round(burst.Pick());
  if (asked < 1) return 0;
  // At a share of 0.25, a burst of 6 comes to 1.5 and gives 2, and a burst of 1 still gives 1.
  return std::max(1, static_cast<int>(std::round(asked * GraphicsQuality::ParticleShare())));
}

void ParticleEmitter::Spawn(Vec2 shift) {
  // The arc is centred on the direction: 90 with an arc of 60 aims between 60 and 120 degrees.
  const Vec2 aim = DirectionAt(direction + arc / 2 * Signed());
  const Vec2 side = outward ? aim : DirectionAt(180 * Signed());
  // Picked by area, so that a disc is covered evenly.
  const float distance = std::sqrt(Spread{radius.least * radius.least, radius.most * radius.most}.Pick());
  // `ageing` is the share of a life that passes in a second, so every age runs from 0 to 1: a life
  // of 0.5 ages by 2 a second. The lower limit on life prevents a division by zero.
  Particle particle{.position = side * distance * squash + area / 2.f * Vec2{Signed(), Signed()},
                    .velocity = aim * squash * speed.Pick(),
                    .heading = aim,
                    .age = 0,
                    .ageing = 1 / std::max(life.Pick(), Time::kTolerance),
                    .scale = scale.Pick(),
                    .rotation = rotation.Pick(),
                    .spin = spin.Pick(),
                    .color = palette.empty() ? color : color * palette[PickIndex(palette.size())],
                    .spriteIndex = PickIndex(sprites.Size()),
                    .mirrored = randomFlip && Signed() < 0};
  // World-space particles take the node's transform once, at birth, and stay behind when the node
  // moves on. The others take it each time they are drawn.
  if (worldSpace) {
    const Affine& toWorld = node().ToWorld();
    particle.position = toWorld.Point(particle.position);
    particle.velocity = toWorld.Vector(particle.velocity);
    particle.heading = Normalized(toWorld.Vector(aim));
    // A particle has a single scale, so the node's x axis stands for both.
    particle.scale *= Length(toWorld.x);
  }
  // Added after the transform, because Burst has already put the shift into the particles' space.
  particle.position += shift;
  // An emptied list may leave the old reach behind, which would keep the bounds too large.
  if (particles.IsEmpty()) reach = kNothing;
  particles.Add(particle);
  Enclose(particle);
}

// One pass ages, moves and drops the particles, and measures the survivors for culling.
void ParticleEmitter::Advance(float seconds) {
  // Dividing keeps the factor between 0 and 1 for a drag of zero or more, however long the frame:
  // a drag of 5 over 0.5 seconds keeps 0.29, where 1 - drag * seconds would give -1.5 and reverse
  // the motion.
  const float kept = 1 / (1 + drag * seconds);
  reach = kNothing;
  size_t living = 0;
  for (size_t i = 0; i < particles.Size(); ++i) {
    Particle& particle = particles[i];
    particle.age += particle.ageing * seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    if (alignToMotion) {
      // A particle that has come to a stop keeps its last heading, since a zero vector would
      // flatten its sprite to nothing.
      if (const Vec2 heading = Normalized(particle.velocity); heading != Vec2(0)) particle.heading = heading;
    }
    if (particle.age >= 1) continue;
    Enclose(particle);
    // Survivors move down over the dropped ones in their old order, so that the order of drawing
    // among them stays the same.
    if (living != i) particles[living] = particle;
    ++living;
  }
  particles.Shorten(living);
}

void ParticleEmitter::Enclose(const Particle& particle) {
  // The scale may be negative, but the reach may not.
  const float size = std::abs(scaleOverLife.Scale(particle.scale, particle.age)) * spriteReach;
  reach = Union(reach, Rect::Around(particle.position, Vec2(size)));
}

Affine ParticleEmitter::SpaceToWorld() const { return worldSpace ? Affine{} : node().ToWorld(); }

// Pooled effects stay in play long after their last particle; nothing overlaps an inverted rectangle.
Rect ParticleEmitter::Bounds() const {
  // The reach is kept in the particles' space and converted on demand, so it follows a moving node
  // without another pass.
  return particles.IsEmpty() ? kNothing : BoundsOf(reach, SpaceToWorld());
}

void ParticleEmitter::FetchAhead() const {
  Drawable::FetchAhead();
  FetchForPass();
}

// From the emitter's start to its first two particles: all that Draw and LateFrame read of a hit spark.
// Only addresses are worked out here, since a read would wait on the very lines being asked for.
void ParticleEmitter::FetchForPass() const {
  const char* line = reinterpret_cast<const char*>(this);
  const char* last = reinterpret_cast<const char*>(particles.Inside() + 2);
  for (; line < last; line += 64) __builtin_prefetch(line);
}

// From the sprite's pixels to the space that the particles live in.
Affine ParticleEmitter::PlacementOf(const Particle& particle) const {
  Vec2 right = alignToMotion ? particle.heading : Vec2(1, 0);
  // Rotation comes on top of the heading when the particle is aligned to its motion.
  if (particle.rotation != 0) right = Rotated(right, particle.rotation);
  const float size = scaleOverLife.Scale(particle.scale, particle.age) / Sprite::kPixelsPerUnit;
  // Mirroring turns only the width around; the height axis is worked out from `right` itself.
  const float width = size * (particle.mirrored ? -stretch.x : stretch.x);
  return {right * width, Perpendicular(right) * size * stretch.y, particle.position};
}

void ParticleEmitter::Draw(DrawList& list) { DrawParticles(list, 0, particles.Size()); }

int ParticleEmitter::PartCount() const {
  // Rounds up, so one particle beyond a full part makes a second part. An empty emitter still
  // counts as one.
  return std::max(1, static_cast<int>((particles.Size() + kParticlesInPart - 1) / kParticlesInPart));
}

void ParticleEmitter::DrawPart(DrawList& list, int part) {
  const size_t begin = static_cast<size_t>(part) * kParticlesInPart;
  // The last part may be short. Drawn in order, the parts add the same sprites in the same order
  // as Draw.
  DrawParticles(list, begin, std::min(begin + kParticlesInPart, particles.Size()));
}

void ParticleEmitter::DrawParticles(DrawList& list, size_t begin, size_t end) const {
  const Affine toWorld = SpaceToWorld();
  for (size_t i = begin; i < end; ++i) {
    const Particle& particle = particles[i];
    Color tint = colorOverLife.Scale(particle.color, particle.age);
    tint.a = alphaOverLife.Scale(tint.a, particle.age);
    // A flipbook runs through its sprites once in a life: with 4 of them, age 0.6 gives 2.4 and so
    // index 2. The limit below catches a product that rounds up to the size.
    const size_t index = flipbook ? static_cast<size_t>(particle.age * sprites.Size()) : particle.spriteIndex;
    list.AddSprite(sprites[std::min(index, sprites.Size() - 1)], toWorld * PlacementOf(particle),
                   Premultiply(tint, glow), material.Get());
  }
}
