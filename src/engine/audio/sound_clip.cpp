/*
 * Builds a clip from its description: the text gives length and kind, and the kind picks the
 * extension of the sample path.
 */
#include "engine/audio/sound_clip.h"

#include <sstream>

#include "engine/core/errors.h"

REGISTER_ASSET(SoundClip, "", ".sound");

std::unique_ptr<SoundClip> SoundClip::Load(const AssetFile& description) {
  auto clip = std::make_unique<SoundClip>();
  std::string kind;
  std::istringstream(description.ReadBytes()) >> clip->seconds >> kind;
  // A failed read leaves seconds at 0 or kind empty, so malformed text ends here too.
  if (clip->seconds <= 0 || (kind != "effect" && kind != "music")) {
    throw ContentError(description.name + ":1: expected a length in seconds and \"effect\" or \"music\"");
  }
  const std::string& path = description.diskPath;
  clip->file.isMusic = kind == "music";
  // "a/hit.sound" becomes "a/hit.ogg" for music and "a/hit.wav" for an effect.
  clip->file.path = path.substr(0, path.rfind('.')) + (clip->file.isMusic ? ".ogg" : ".wav");
  return clip;
}
