#pragma once

#include <functional>
#include <map>

#include "engine/core/signal.h"
#include "framework/core/scene_singleton.h"
#include "framework/sound/kx_music_source.h"

// Plays the game's music and sound effects by name. One name sounds at most once a frame, however many
// monsters are hit. Fades run on game time, and a new fade cancels the old one along with its `onFinish`.
class KXMusicMgr : public SceneSingleton<KXMusicMgr> {
 public:
  // When an effect request is played: within the request, or at this manager's next Frame or LateFrame.
  enum class PlayMode { Immediate, FrameStep, LateFrameStep };
  using Action = std::function<void()>;

  // Null when there is none of that name.
  SoundClip* GetAudioClip(std::string_view soundName);

  // Effects. A request answers false only when there is no clip.

  bool PlaySound2D(std::string_view soundName, bool isloop, float volume);
  bool PlaySound2D(SoundClip* clip, std::string_view soundName, bool isloop, float volume);
  bool PlaySound3D(std::string_view soundName, Vec2 atPosition, float volume);
  bool PlaySound3D(SoundClip* clip, std::string_view soundName, Vec2 atPosition, float volume);
  bool IsSoundPlaying(std::string_view soundName) const;
  void StopAllSound();
  void StopSound(const SoundClip* clip);
  void StopSound(std::string_view clipName);
  std::shared_ptr<KXMusicPlayer> CreateSoundPlayer(std::string name = {});
  void StopAndReleaseSoundPlayer(std::string_view name);

  // Music. While it is switched off these only choose what EnableBGM will start.

  bool PlayBGM(std::string_view soundName, float volume);
  bool PlayBGM(SoundClip* clip, float volume);
  bool PlayBGMFadeIn(std::string_view soundName, float fadeInTime, float volume, Action onFinish = {});
  bool PlayBGMFadeIn(SoundClip* clip, float fadeInTime, float volume, Action onFinish = {});
  void StopBGMFadeOut(float fadeOutTime, Action onFinish = {});
  void CrossFadeBGM(std::string_view soundName, float fadeOutTime, float fadeInTime, float volume);
  void CrossFadeBGM(SoundClip* clip, float fadeOutTime, float fadeInTime, float volume);
  void StopBGM(bool clearCurrentClip);
  void SetBGMVolume(float volume);
  bool IsBGMPlaying() const;
  bool IsBGMPlayingWith(std::string_view soundName);
  bool IsBGMPlayingWith(const SoundClip* clip) const;

  void EnableBGM();
  void DisableBGM();
  void EnableSound();
  void DisableSound();

  Signal<bool> onBGMEnableChanged;
  Signal<bool> onSoundEnableChanged;
  PlayMode m_PlayMode = PlayMode::Immediate;

 protected:
  void OnInit() override;

 private:
  // Recycled, so that a long name allocates only the first time.
  struct SoundPlayInfo {
    bool isloop = false;
    std::string soundName;
    Ref<SoundClip> clip;
    bool is3D = false;
    Vec2 position{0};
    float volume = 0;
    PlayMode playMode = PlayMode::Immediate;

    void SetData(SoundClip* clip, std::string_view soundName, bool is3D, Vec2 position, float volume,
                 PlayMode playMode, bool isloop);
    void Reset();
  };

  void Frame() override;
  void LateFrame() override;

  Node& AdoptOrCreateChild(const std::string& name);
  void LoadSounds();

  bool _PlaySound(SoundClip* clip, std::string_view soundName, bool is3D, Vec2 atPosition, float volume,
                  PlayMode playMode, bool isloop);
  void _PlaySoundImmediate(const SoundPlayInfo& info);
  void _UpdateSound();
  void PushSoundPlayInfo(size_t index);

  Routine FadeBGM(float to, float seconds, bool thenStop, Action onFinish);
  void CheckFadeRoutineAndStop();

  std::map<std::string, Ref<SoundClip>, std::less<>> m_AudioClipsDic;
  Ref<SoundSource> m_BGM;
  Ref<Node> m_SoundRoot;
  KXMusicSource m_SoundSource;
  std::vector<SoundPlayInfo> m_SoundPlayUsingList;  // This frame's requests.
  std::vector<SoundPlayInfo> m_SoundPlayIdleList;
  bool m_IsBGMOn = true;
  bool m_IsSoundOn = true;
  RoutineId m_CurrentBGMFadeRoutine;
};
