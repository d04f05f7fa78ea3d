#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/sound/kx_music_player.h"

class Node;
class SoundSource;

// The sound manager's pool of effect sources. A source comes back by itself once its sound is over, except
// that of a named player, which can be stopped like any other but stays reserved until it is released.
class KXMusicSource : public Object {
 public:
  // A `maxCount` of 0 or less means no limit.
  void Init(Node& root, int preInitSourceCount, int maxCount);
  int SourceCount() const { return static_cast<int>(records.size()); }

  // False when no source can be had.
  bool PlayClip2D(SoundClip* clip, bool isloop, float volume);
  bool PlayClip3D(SoundClip* clip, Vec2 atPosition, float volume);
  // Takes back the sources that have finished.
  void OnUpdate();

  void StopAll();
  void StopClipAll(const SoundClip* clip);
  void StopClipAll(std::string_view clipName);

  // Both go by what is handed out, so a finished sound counts until the next OnUpdate.
  bool IsPlaying() const { return !m_AudioSourceUsingList.empty(); }
  bool IsSoundPlaying(std::string_view soundName) const;

  // Null when no source can be had.
  std::shared_ptr<KXMusicPlayer> CreateSoundPlayer(std::string name);
  // The first player of that name; the empty name finds none.
  void StopAndReleaseSoundPlayer(std::string_view name);
  void RemoveSoundPlayer(const KXMusicPlayer* player);

 private:
  struct AudioSourceInfo {
    Ref<SoundClip> clip;
    Ref<SoundSource> source;
    Ref<Node> go;
    bool reserved = false;  // By a named player.

    void Play(SoundClip* newClip);
    bool HasClipNamed(std::string_view name) const;
    void Reset();
  };

  class SoundPlayer;

  AudioSourceInfo* CreateAudioSource();
  AudioSourceInfo* PopIdleSource();
  void PushSource(AudioSourceInfo& info);
  void StopSource(AudioSourceInfo& info);
  template <class Test>
  void StopLatestFirst(Test matches);

  std::deque<AudioSourceInfo> records;
  std::vector<AudioSourceInfo*> m_AudioSourceIdleList;  // The one that has rested longest comes first.
  std::vector<AudioSourceInfo*> m_AudioSourceUsingList;
  std::vector<std::shared_ptr<KXMusicPlayer>> m_SoundPlayerList;
  Ref<Node> m_Root;
  int m_MaxCount = 0;
};
