#pragma once

#include <string>
#include <string_view>

class SoundClip;

// One source of the pool, reserved for a caller that controls a sound itself. It ignores the sound switch.
// Once released it does nothing.
class KXMusicPlayer {
 public:
  virtual ~KXMusicPlayer() = default;

  virtual const std::string& Name() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual bool Is2D() const = 0;
  virtual void SetIs2D(bool is2D) = 0;
  virtual float Volume() const = 0;
  virtual void SetVolume(float volume) = 0;
  virtual bool Loop() const = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual void Play(SoundClip* clip) = 0;
  virtual void Play(std::string_view soundName) = 0;
  virtual void Stop() = 0;
  virtual void Release() = 0;
};
