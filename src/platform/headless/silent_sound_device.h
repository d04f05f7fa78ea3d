#pragma once

#include "engine/audio/sound_device.h"

// For tests, the playtest tool and machines without a sound card.
class SilentSoundDevice : public SoundDevice {
 public:
  Voice Play(const SoundFile&, SoundLevel, bool) override { return Voice::None; }
  void SetLevel(Voice, SoundLevel) override {}
  void SetPaused(Voice, bool) override {}
  void Stop(Voice) override {}
};
