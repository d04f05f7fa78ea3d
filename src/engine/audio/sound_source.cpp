#include "engine/audio/sound_source.h"

#include "engine/assets/fields.h"
#include "engine/devices/devices.h"
#include "engine/graphics/camera.h"
#include "engine/time/time.h"

REGISTER_COMPONENT(SoundSource);

namespace {

// In world units. Within this a positional sound is at full volume, and this far to a side it is all there.
constexpr float kEarshot = 16;

SoundDevice& Device() { return *TheDevices().sound; }

}  // namespace

void SoundSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("volume", volume);
  fields("loop", loop);
  fields("positional", positional);
  fields("playWhenEnabled", playWhenEnabled);
}

void SoundSource::Play() {
  Stop();
  if (!clip || !IsInPlay()) return;
  playing = clip;
  passEndsAt = Time::RealNow() + clip->seconds;
  voiceLevel = Level();
  voiceLoops = loop;
  voice = Device().Play(clip->file, voiceLevel, loop);
}

void SoundSource::Stop() {
  // A sound that is over by our clock may ring out: the device runs a little behind.
  if (IsPlaying() || voiceLoops) Device().Stop(voice);
  playing = nullptr;
  voice = Voice::None;
  voiceLoops = false;
}

bool SoundSource::IsPlaying() const {
  return playing && (loop || Time::RealNow() + Time::kTolerance < passEndsAt);
}

void SoundSource::Enabled() {
  if (playWhenEnabled) Play();
}

void SoundSource::AppPaused(bool paused) {
  if (playing) Device().SetPaused(voice, paused);
}

void SoundSource::LateFrame() {
  if (!IsPlaying()) return Stop();

  if (Time::RealNow() >= passEndsAt) {
    passEndsAt += playing->seconds;
    // Looping was switched on during the first pass, so the device knows nothing of it.
    if (!std::exchange(voiceLoops, true)) voice = Device().Play(playing->file, voiceLevel, true);
  }
  if (const SoundLevel level = Level(); level != voiceLevel) {
    voiceLevel = level;
    Device().SetLevel(voice, level);
  }
}

SoundLevel SoundSource::Level() const {
  const Camera* listener = positional ? Camera::Main() : nullptr;
  const Vec2 offset = listener ? node().Position() - listener->node().Position() : Vec2(0);
  return {.volume = Clamp01(volume) / std::max(Length(offset) / kEarshot, 1.0f),
          .pan = std::clamp(offset.x / kEarshot, -1.0f, 1.0f)};
}
