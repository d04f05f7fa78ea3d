#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

// Plays one clip at a time, in real time whatever the time scale, for as long as it is in play. IsPlaying
// follows the engine's clock, so the game behaves the same with any device or none.
class SoundSource : public Component {
 public:
  void Describe(Fields& fields) override;

  // From the beginning. Does nothing without a clip or out of play.
  void Play();
  void Stop();
  bool IsPlaying() const;

  // These reach a playing sound at the end of the frame; a new clip waits for the next Play.
  Ref<SoundClip> clip;
  float volume = 1;  // More than 1 counts as 1.
  bool loop = false;
  bool positional = false;  // Panned and fainter with its distance from the main camera.
  bool playWhenEnabled = false;

 protected:
  void Enabled() override;
  void Disabled() override { Stop(); }
  void AppPaused(bool paused) override;

 private:
  void LateFrame() override;
  SoundLevel Level() const;

  Ref<SoundClip> playing;
  double passEndsAt = 0;  // Real time.
  Voice voice = Voice::None;
  SoundLevel voiceLevel;
  bool voiceLoops = false;
};
