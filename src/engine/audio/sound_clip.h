#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/sound_device.h"

// A baked sound. Loading reads only its ".sound" file ("<seconds> effect" or "<seconds> music"); the samples
// lie beside that, in a WAV or an OGG file, and are left to the device.
class SoundClip : public Asset {
 public:
  static std::unique_ptr<SoundClip> Load(const AssetFile& description);

  float seconds = 0;
  SoundFile file;
};
