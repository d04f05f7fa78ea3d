/*
 * Lends out sound sources and takes them back. PopIdleSource moves a record from the idle list to
 * the using list, making a new one if none is idle, and PushSource resets it and moves it back.
 * OnUpdate returns finished sources, so it has to be called regularly. The lists and players hold
 * plain pointers into a deque, which stay valid because it only grows at its end. A record
 * reserved by a player is silenced by StopSource but not handed back.
 */
#include "framework/sound/kx_music_source.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/scene/node.h"
#include "framework/sound/kx_music_mgr.h"

class KXMusicSource::SoundPlayer : public KXMusicPlayer {
 public:
  SoundPlayer(AudioSourceInfo& info, KXMusicSource& pool, std::string name)
      : audioSourceInfo(&info), soundSource(&pool), name(std::move(name)) {}

  const std::string& Name() const override { return name; }
  bool IsPlaying() const override { return Source() && Source()->IsPlaying(); }
  bool Is2D() const override { return !Source() || !Source()->positional; }
  float Volume() const override { return Source() ? Source()->volume : 0; }
  bool Loop() const override { return Source() && Source()->loop; }

  void SetIs2D(bool is2D) override {
    if (Source()) Source()->positional = !is2D;
  }

  void SetVolume(float volume) override {
    if (Source()) Source()->volume = volume;
  }

  void SetLoop(bool loop) override {
    if (Source()) Source()->loop = loop;
  }

  void Play(SoundClip* clip) override {
    if (clip && Source()) audioSourceInfo->Play(clip);
  }

  void Play(std::string_view soundName) override { Play(KXMusicMgr::Instance()->GetAudioClip(soundName)); }

  void Stop() override {
    if (Source()) Source()->Stop();
  }

  void Release() override {
    // Emptying the reference first makes a second Release return below, so the record cannot enter
    // the idle list twice.
    const Ref<KXMusicSource> pool = std::exchange(soundSource, nullptr);
    if (!pool) return;
    pool->PushSource(*audioSourceInfo);
    pool->RemoveSoundPlayer(this);  // Last, as the pool may be this player's only owner.
  }

 private:
  // Asks soundSource first, because after Release the record may already serve another sound,
  // which an old handle must not touch.
  SoundSource* Source() const { return soundSource ? audioSourceInfo->source.Get() : nullptr; }

  AudioSourceInfo* audioSourceInfo;
  Ref<KXMusicSource> soundSource;
  std::string name;
};

void KXMusicSource::AudioSourceInfo::Play(SoundClip* newClip) {
  source->clip = clip = newClip;
  source->Play();
}

bool KXMusicSource::AudioSourceInfo::HasClipNamed(std::string_view name) const {
  return clip && clip->name == name;
}

void KXMusicSource::AudioSourceInfo::Reset() {
  reserved = false;
  source->clip = clip = nullptr;
  source->loop = false;
  go->SetActive(false);
  go->SetLocalPosition(Vec2(0));
}

void KXMusicSource::Init(Node& root, int preInitSourceCount, int maxCount) {
  m_Root = &root;
  m_MaxCount = maxCount;
  // A limit below the wanted count just gives fewer sources: 50 wanted with a maxCount of 8 makes
  // 8.
  for (int i = 0; i < preInitSourceCount; ++i) {
    if (AudioSourceInfo* info = CreateAudioSource()) m_AudioSourceIdleList.push_back(info);
  }
  m_AudioSourceUsingList.reserve(records.size());
}

bool KXMusicSource::PlayClip2D(SoundClip* clip, bool isloop, float volume) {
  AudioSourceInfo* info = PopIdleSource();
  if (!info) return false;
  info->source->volume = volume;
  info->source->loop = isloop;
  info->source->positional = false;
  info->Play(clip);
  return true;
}

bool KXMusicSource::PlayClip3D(SoundClip* clip, Vec2 atPosition, float volume) {
  AudioSourceInfo* info = PopIdleSource();
  if (!info) return false;
  info->go->SetPosition(atPosition);
  // The loop flag is not set here, as Reset has left it false on every idle or new source.
  info->source->volume = volume;
  info->source->positional = true;
  info->Play(clip);
  return true;
}

template <class Test>
void KXMusicSource::StopLatestFirst(Test matches) {
  // Counts down because StopSource may erase the current entry: erasing index 1 of 3 moves index 2
  // down to 1, and that one has already been visited.
  for (size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
    if (matches(*m_AudioSourceUsingList[i])) StopSource(*m_AudioSourceUsingList[i]);
  }
}

void KXMusicSource::OnUpdate() {
  StopLatestFirst([](const AudioSourceInfo& info) { return !info.source->IsPlaying(); });
}

void KXMusicSource::StopAll() {
  // Walks a copy, since PushSource erases from the list itself.
  for (AudioSourceInfo* info : std::vector(m_AudioSourceUsingList)) StopSource(*info);
}

void KXMusicSource::StopClipAll(const SoundClip* clip) {
  if (clip) StopLatestFirst([&](const AudioSourceInfo& info) { return info.clip.Get() == clip; });
}

void KXMusicSource::StopClipAll(std::string_view clipName) {
  StopLatestFirst([&](const AudioSourceInfo& info) { return info.HasClipNamed(clipName); });
}

bool KXMusicSource::IsSoundPlaying(std::string_view soundName) const {
  return std::ranges::any_of(m_AudioSourceUsingList,
                             [&](const AudioSourceInfo* info) { return info->HasClipNamed(soundName); });
}

std::shared_ptr<KXMusicPlayer> KXMusicSource::CreateSoundPlayer(std::string name) {
  AudioSourceInfo* info = PopIdleSource();
  if (!info) return nullptr;
  info->reserved = true;
  // The list keeps a share of the player, so a caller that drops its pointer does not free the
  // source; Release does that.
  return m_SoundPlayerList.emplace_back(std::make_shared<SoundPlayer>(*info, *this, std::move(name)));
}

void KXMusicSource::StopAndReleaseSoundPlayer(std::string_view name) {
  const auto player = std::ranges::find(m_SoundPlayerList, name, &KXMusicPlayer::Name);
  if (!name.empty() && player != m_SoundPlayerList.end()) (*player)->Release();
}

void KXMusicSource::RemoveSoundPlayer(const KXMusicPlayer* player) {
  std::erase_if(m_SoundPlayerList, [&](const auto& listed) { return listed.get() == player; });
}

KXMusicSource::AudioSourceInfo* KXMusicSource::CreateAudioSource() {
  if (m_MaxCount > 0 && SourceCount() >= m_MaxCount) return nullptr;
  // Records are never removed, so the count gives each node a new name: sound_0, sound_1 and so
  // on.
  Node& go = Node::Create("sound_" + std::to_string(SourceCount()), m_Root.Get());
  records.push_back({.source = &go.Add<SoundSource>(), .go = &go});
  records.back().Reset();
  return &records.back();
}

KXMusicSource::AudioSourceInfo* KXMusicSource::PopIdleSource() {
  AudioSourceInfo* info = m_AudioSourceIdleList.empty() ? CreateAudioSource() : m_AudioSourceIdleList.front();
  if (!info) return nullptr;
  // Does nothing for a record that was just made, which is not in the idle list.
  std::erase(m_AudioSourceIdleList, info);
  m_AudioSourceUsingList.push_back(info);
  info->go->SetActive(true);
  return info;
}

void KXMusicSource::PushSource(AudioSourceInfo& info) {
  info.source->Stop();
  info.Reset();
  m_AudioSourceIdleList.push_back(&info);
  std::erase(m_AudioSourceUsingList, &info);
}

void KXMusicSource::StopSource(AudioSourceInfo& info) {
  if (!info.reserved) return PushSource(info);
  info.source->Stop();
  // Forgetting the clip stops a silent reserved source from counting in IsSoundPlaying. The record
  // stays in the using list for its player.
  info.clip = nullptr;
}
