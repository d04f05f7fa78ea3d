#include "platform/desktop/mixer_sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/audio/limiter.h"
#include "engine/core/log.h"
#include "platform/headless/silent_sound_device.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 48;
constexpr float kMasterGain = 1.6f;
// A clip restarted sooner than this stops being a series of hits and becomes a buzz.
constexpr Uint64 kShortestRepeatMs = 55;

int MixerVolume(SoundLevel level) { return std::lround(level.volume * MIX_MAX_VOLUME); }

// Mixes in floats, so that nothing clips before the limiter. An effect is read when it is first played.
class MixerSoundDevice : public SoundDevice {
 public:
  MixerSoundDevice() {
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(
        [](void* limiter, Uint8* bytes, int size) {
          static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
        },
        &limiter);
  }

  ~MixerSoundDevice() override {
    Mix_FreeMusic(music);
    for (auto& [path, effect] : effects) Mix_FreeChunk(effect.samples);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const SoundFile& file, SoundLevel level, bool loop) override {
    return file.isMusic ? PlayMusic(file.path, level, loop) : PlayEffect(file.path, level, loop);
  }

  void SetLevel(Voice voice, SoundLevel level) override {
    if (IsMusic(voice)) Mix_VolumeMusic(MixerVolume(level));
    if (const int channel = ChannelOf(voice); channel >= 0) SetChannelLevel(channel, level);
  }

  void SetPaused(Voice voice, bool paused) override {
    if (IsMusic(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const int channel = ChannelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }

  void Stop(Voice voice) override {
    if (IsMusic(voice)) Mix_HaltMusic();
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  }

 private:
  struct Effect {
    Mix_Chunk* samples = nullptr;
    Uint64 mayRepeatAtMs = 0;
  };

  Voice PlayMusic(const std::string& path, SoundLevel level, bool loop) {
    Mix_FreeMusic(music);
    music = Mix_LoadMUS(path.c_str());
    if (!music) Complain(path);
    Mix_VolumeMusic(MixerVolume(level));
    const bool started = music && Mix_PlayMusic(music, loop ? -1 : 1) == 0;
    return musicVoice = started ? NextVoice() : Voice::None;
  }

  Voice PlayEffect(const std::string& path, SoundLevel level, bool loop) {
    const auto [entry, isNew] = effects.try_emplace(path);
    Effect& effect = entry->second;
    if (isNew) {
      effect.samples = Mix_LoadWAV(path.c_str());
      if (!effect.samples) Complain(path);
    }

    const Uint64 now = SDL_GetTicks64();
    const int channel = Mix_GroupAvailable(-1);
    if (!effect.samples || channel < 0 || (!loop && now < effect.mayRepeatAtMs)) return Voice::None;
    effect.mayRepeatAtMs = now + kShortestRepeatMs;
    SetChannelLevel(channel, level);
    Mix_PlayChannel(channel, effect.samples, loop ? -1 : 0);
    return channelVoices[channel] = NextVoice();
  }

  static void SetChannelLevel(int channel, SoundLevel level) {
    const auto side = [](float away) { return static_cast<Uint8>(255 * (1 - std::max(away, 0.0f))); };
    Mix_Volume(channel, MixerVolume(level));
    Mix_SetPanning(channel, side(level.pan), side(-level.pan));
  }

  static void Complain(const std::string& path) {
    SDL_Log("Cannot play %s: %s", path.c_str(), Mix_GetError());
  }

  Voice NextVoice() { return Voice{++voiceCount}; }
  bool IsMusic(Voice voice) const { return voice != Voice::None && voice == musicVoice; }

  int ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(channelVoices, voice);
    return voice == Voice::None || found == channelVoices.end() ? -1 : found - channelVoices.begin();
  }

  Limiter limiter{kMasterGain};  // Belongs to the mixer's thread.
  std::unordered_map<std::string, Effect> effects;
  std::array<Voice, kChannelCount> channelVoices{};
  Mix_Music* music = nullptr;
  Voice musicVoice = Voice::None;
  std::uint32_t voiceCount = 0;
};

// The ALSA library that SDL opens writes every complaint to the terminal: on a machine without a sound card,
// some forty lines while SDL looks for one. They are dropped; what counts is whether the sound opened, which
// the game says once when it did not.
void IgnoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

void QuietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  // Left open, so that the handler stays in place for as long as the library is loaded.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  const auto setHandler =
      alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
  if (setHandler) setHandler(IgnoreAlsaComplaint);
}

}  // namespace

std::unique_ptr<SoundDevice> OpenSoundDevice() {
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // No changes allowed: SDL converts to whatever the card wants after the limiter.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
      return std::make_unique<MixerSoundDevice>();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Info("Playing without sound: {}", SDL_GetError());
  return std::make_unique<SilentSoundDevice>();
}
