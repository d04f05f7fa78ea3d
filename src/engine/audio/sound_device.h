#pragma once

#include <cstdint>
#include <string>

// Where a clip's samples are. Music is streamed, one piece at a time; effects are kept in memory.
struct SoundFile {
  std::string path;
  bool isMusic = false;
};

struct SoundLevel {
  float volume = 1;  // 0 to 1.
  float pan = 0;     // -1 is left, 1 is right.

  bool operator==(const SoundLevel&) const = default;
};

// One playing of a clip. A voice that has ended is ignored wherever it is passed.
enum class Voice : std::uint32_t { None };

// The loudspeaker. The game never asks it anything, so it is free to leave out what it cannot play.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  virtual Voice Play(const SoundFile& file, SoundLevel level, bool loop) = 0;
  virtual void SetLevel(Voice voice, SoundLevel level) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void Stop(Voice voice) = 0;
};
