/*
 * Routes effects and background music from a name or a clip to the sources that play them. An
 * effect goes through _PlaySound, which records a request, and on to the pool: at once in
 * Immediate mode, otherwise when Frame or LateFrame drains the requests. The recorded requests
 * also serve to drop repeats of a name. Music has one source of its own, whose volume a fade
 * routine moves. OnInit has to come first, as it sets up the sources and indexes the clips.
 */
#include "framework/sound/kx_music_mgr.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "framework/core/debuger.h"
#include "framework/resources/kx_res_mgr.h"
#include "framework/sound/kx_music_define.h"

REGISTER_COMPONENT(KXMusicMgr);

namespace {

constexpr int kPreparedSources = 50;
constexpr int kUnlimitedSources = -1;
constexpr size_t kPreparedRequests = 50;
// Keeps the division in FadeBGM finite: a fade of 0 seconds gets a speed of 10000 per second, so a
// frame of 0.1 ms or longer completes it in one step.
constexpr float kShortestFadeSeconds = 0.0001f;

}  // namespace

void KXMusicMgr::OnInit() {
  m_BGM = &AdoptOrCreateChild("[_BGM]").GetOrAdd<SoundSource>();
  m_BGM->playWhenEnabled = false;
  m_BGM->positional = false;

  m_SoundRoot = &AdoptOrCreateChild("[_SOUND]");
  m_SoundSource.Init(*m_SoundRoot, kPreparedSources, kUnlimitedSources);
  // The idle list gets real blank records, while the list below only gets room, because records
  // are moved from one to the other.
  m_SoundPlayIdleList.resize(kPreparedRequests);
  m_SoundPlayUsingList.reserve(kPreparedRequests);
  LoadSounds();
}

Node& KXMusicMgr::AdoptOrCreateChild(const std::string& name) {
  Node* found = nullptr;
  for (Node* root : TheScene().Roots()) {
    root->ForEachBelow([&](Node& candidate) {
      // The walk is not cut short at a match, so the test of found is what keeps the first active
      // one.
      if (!found && candidate.IsActive() && candidate.name == name) found = &candidate;
    });
  }
  if (!found) return Node::Create(name, &node());
  // Done after the walk, since it changes the tree being walked.
  found->SetParent(&node(), Node::Keep::Local);
  return *found;
}

void KXMusicMgr::LoadSounds() {
  m_AudioClipsDic.clear();
  for (std::string_view folder : KXMusicDefine::soundsPaths) {
    for (const std::string& path : TheResources().List(folder)) {
      SoundClip* clip = LoadResource<SoundClip>(path);
      if (clip && !m_AudioClipsDic.emplace(clip->name, clip).second) {
        Debuger::LogWarning("SoundManager.LoadSounds() : clip is Exist in m_AudioClipsDic, clip.name = {0}",
                            clip->name);
      }
    }
  }
  Debuger::Log("SoundManager: LoadSounds() : Finished! AudioClips.Count = {0}", m_AudioClipsDic.size());
}

SoundClip* KXMusicMgr::GetAudioClip(std::string_view soundName) {
  if (soundName.empty()) return nullptr;
  if (const auto known = m_AudioClipsDic.find(soundName); known != m_AudioClipsDic.end()) {
    if (known->second) return known->second.Get();
    // The entry must go before the load below, because emplace would not replace the value of an
    // existing key.
    m_AudioClipsDic.erase(known);
  }
  // Only the first folder is tried: an unknown "boom" is looked for as "Audios/explosion/boom". A
  // miss is not remembered, so the next call tries the load again.
  SoundClip* clip =
      KXResMgr::Instance()->Load<SoundClip>(fmt::format("{}/{}", KXMusicDefine::soundsPaths[0], soundName));
  if (clip) m_AudioClipsDic.emplace(soundName, clip);
  return clip;
}

// Effects

void KXMusicMgr::SoundPlayInfo::SetData(SoundClip* clip, std::string_view soundName, bool is3D, Vec2 position,
                                        float volume, PlayMode playMode, bool isloop) {
  this->clip = clip;
  this->soundName = soundName;
  this->is3D = is3D;
  this->position = position;
  this->volume = volume;
  this->playMode = playMode;
  this->isloop = isloop;
}

// Blanks every field except the name and the position. The name is moved into the temporary and
// back, which keeps a long string's buffer with the record; the old text does no harm, as repeats
// are looked for in the using list alone.
void KXMusicMgr::SoundPlayInfo::Reset() { *this = {.soundName = std::move(soundName), .position = position}; }

bool KXMusicMgr::PlaySound2D(std::string_view soundName, bool isloop, float volume) {
  return PlaySound2D(GetAudioClip(soundName), soundName, isloop, volume);
}

bool KXMusicMgr::PlaySound2D(SoundClip* clip, std::string_view soundName, bool isloop, float volume) {
  return _PlaySound(clip, soundName, false, Vec2(0), volume, m_PlayMode, isloop);
}

bool KXMusicMgr::PlaySound3D(std::string_view soundName, Vec2 atPosition, float volume) {
  return PlaySound3D(GetAudioClip(soundName), soundName, atPosition, volume);
}

bool KXMusicMgr::PlaySound3D(SoundClip* clip, std::string_view soundName, Vec2 atPosition, float volume) {
  return _PlaySound(clip, soundName, true, atPosition, volume, m_PlayMode, false);
}

bool KXMusicMgr::IsSoundPlaying(std::string_view soundName) const {
  return m_SoundSource.IsSoundPlaying(soundName);
}

void KXMusicMgr::StopAllSound() { m_SoundSource.StopAll(); }
void KXMusicMgr::StopSound(const SoundClip* clip) { m_SoundSource.StopClipAll(clip); }
void KXMusicMgr::StopSound(std::string_view clipName) { m_SoundSource.StopClipAll(clipName); }

std::shared_ptr<KXMusicPlayer> KXMusicMgr::CreateSoundPlayer(std::string name) {
  return m_SoundSource.CreateSoundPlayer(std::move(name));
}

void KXMusicMgr::StopAndReleaseSoundPlayer(std::string_view name) {
  m_SoundSource.StopAndReleaseSoundPlayer(name);
}

bool KXMusicMgr::_PlaySound(SoundClip* clip, std::string_view soundName, bool is3D, Vec2 atPosition,
                            float volume, PlayMode playMode, bool isloop) {
  if (!clip) return false;
  // Only names are compared, and the first request wins: "hit" at volume 0.3 and then at 0.9 in
  // one frame sounds once, at 0.3. The dropped request still answers true.
  if (std::ranges::count(m_SoundPlayUsingList, soundName, &SoundPlayInfo::soundName) > 0) return true;

  // Makes sure that back() below has a record to give when more requests arrive than were
  // prepared.
  if (m_SoundPlayIdleList.empty()) m_SoundPlayIdleList.emplace_back();
  SoundPlayInfo& info = m_SoundPlayUsingList.emplace_back(std::move(m_SoundPlayIdleList.back()));
  m_SoundPlayIdleList.pop_back();
  info.SetData(clip, soundName, is3D, atPosition, volume, playMode, isloop);
  // The record stays listed after playing, because it is what blocks repeats until LateFrame
  // clears it.
  if (playMode == PlayMode::Immediate) _PlaySoundImmediate(info);
  return true;
}

void KXMusicMgr::_PlaySoundImmediate(const SoundPlayInfo& info) {
  // With the switch off the request has still been recorded and still answers true; it just never
  // reaches the pool.
  if (!m_IsSoundOn || !info.clip) return;
  if (info.is3D) {
    m_SoundSource.PlayClip3D(info.clip.Get(), info.position, info.volume);
  } else {
    m_SoundSource.PlayClip2D(info.clip.Get(), info.isloop, info.volume);
  }
}

void KXMusicMgr::Frame() {
  // Comes before the requests are played, so that sources which have just finished can be used
  // again instead of the pool growing.
  m_SoundSource.OnUpdate();
  if (m_PlayMode == PlayMode::FrameStep) _UpdateSound();
}

void KXMusicMgr::LateFrame() {
  if (m_PlayMode == PlayMode::Immediate) {
    // Clears without playing, as an Immediate request sounds when it is made. Counting down keeps
    // the erase in PushSoundPlayInfo from shifting entries that are still to be visited.
    for (size_t i = m_SoundPlayUsingList.size(); i-- > 0;) PushSoundPlayInfo(i);
  } else if (m_PlayMode == PlayMode::LateFrameStep) {
    _UpdateSound();
  }
}

void KXMusicMgr::_UpdateSound() {
  // Runs from the latest request to the first, so A, B, C are played as C, B, A.
  for (size_t i = m_SoundPlayUsingList.size(); i-- > 0;) {
    if (m_SoundPlayUsingList[i].playMode == PlayMode::Immediate) continue;
    _PlaySoundImmediate(m_SoundPlayUsingList[i]);
    PushSoundPlayInfo(i);
  }
}

void KXMusicMgr::PushSoundPlayInfo(size_t index) {
  m_SoundPlayIdleList.emplace_back(std::move(m_SoundPlayUsingList[index])).Reset();
  m_SoundPlayUsingList.erase(m_SoundPlayUsingList.begin() + index);
}

// Music

bool KXMusicMgr::PlayBGM(std::string_view soundName, float volume) {
  return PlayBGM(GetAudioClip(soundName), volume);
}

bool KXMusicMgr::PlayBGM(SoundClip* clip, float volume) {
  if (!clip || !m_BGM) return false;
  m_BGM->Stop();
  m_BGM->clip = clip;
  m_BGM->volume = volume;
  m_BGM->loop = true;
  m_BGM->positional = false;
  if (m_IsBGMOn) m_BGM->Play();
  return true;
}

bool KXMusicMgr::PlayBGMFadeIn(std::string_view soundName, float fadeInTime, float volume, Action onFinish) {
  return PlayBGMFadeIn(GetAudioClip(soundName), fadeInTime, volume, std::move(onFinish));
}

bool KXMusicMgr::PlayBGMFadeIn(SoundClip* clip, float fadeInTime, float volume, Action onFinish) {
  // Volume 0 matters, because FadeBGM starts from whatever volume it finds. A missing clip returns
  // here, before a running fade is cancelled.
  if (!PlayBGM(clip, 0)) return false;
  CheckFadeRoutineAndStop();
  m_CurrentBGMFadeRoutine = StartRoutine(FadeBGM(volume, fadeInTime, false, std::move(onFinish)));
  return true;
}

void KXMusicMgr::StopBGMFadeOut(float fadeOutTime, Action onFinish) {
  if (IsBGMPlaying()) {
    CheckFadeRoutineAndStop();
    m_CurrentBGMFadeRoutine = StartRoutine(FadeBGM(0, fadeOutTime, true, std::move(onFinish)));
  } else if (m_BGM && onFinish) {
    // With nothing to fade the callback runs before this method returns, which lets CrossFadeBGM
    // start the new music straight away when none is playing.
    onFinish();
  }
}

void KXMusicMgr::CrossFadeBGM(std::string_view soundName, float fadeOutTime, float fadeInTime, float volume) {
  if (IsBGMPlayingWith(soundName)) return;
  // The name is copied into a string, because the lambda may run many frames later, when the text
  // behind the view may be gone.
  StopBGMFadeOut(fadeOutTime,
                 [=, this, name = std::string(soundName)] { PlayBGMFadeIn(name, fadeInTime, volume); });
}

void KXMusicMgr::CrossFadeBGM(SoundClip* clip, float fadeOutTime, float fadeInTime, float volume) {
  if (IsBGMPlayingWith(clip)) return;
  StopBGMFadeOut(fadeOutTime,
                 [=, this, next = Ref<SoundClip>(clip)] { PlayBGMFadeIn(next.Get(), fadeInTime, volume); });
}

Routine KXMusicMgr::FadeBGM(float to, float seconds, bool thenStop, Action onFinish) {
  // Starting from the current volume avoids a jump when a fade replaces another: one cancelled at
  // 0.4 fades out from 0.4.
  const float from = m_BGM->volume;
  const float speed = 1 / std::max(kShortestFadeSeconds, seconds);
  for (float percent = 0; percent < 1;) {
    // From 0 to 0.8 in 2 seconds, with frames of 0.5 seconds, percent grows by 0.25 and the volume
    // goes 0.2, 0.4, 0.6, 0.8. The clamp below absorbs an overshoot in the last step.
    percent += speed * Time::Delta();
    m_BGM->volume = Lerp(from, to, Clamp01(percent));
    co_yield NextFrame();
  }
  if (thenStop) m_BGM->Stop();
  // Must come before onFinish, which may start another fade, as CrossFadeBGM's does. Otherwise
  // that fade would try to stop this routine while it is still executing, and clearing the id
  // afterwards would lose the new one.
  m_CurrentBGMFadeRoutine = {};
  if (onFinish) onFinish();
}

void KXMusicMgr::CheckFadeRoutineAndStop() {
  if (m_CurrentBGMFadeRoutine) StopRoutine(std::exchange(m_CurrentBGMFadeRoutine, {}));
}

void KXMusicMgr::StopBGM(bool clearCurrentClip) {
  if (!m_BGM) return;
  m_BGM->Stop();
  if (clearCurrentClip) m_BGM->clip = nullptr;
}

void KXMusicMgr::SetBGMVolume(float volume) {
  if (m_BGM) m_BGM->volume = volume;
}

bool KXMusicMgr::IsBGMPlaying() const { return m_BGM && m_BGM->IsPlaying(); }

bool KXMusicMgr::IsBGMPlayingWith(std::string_view soundName) {
  return IsBGMPlayingWith(GetAudioClip(soundName));
}

bool KXMusicMgr::IsBGMPlayingWith(const SoundClip* clip) const {
  return clip && IsBGMPlaying() && m_BGM->clip.Get() == clip;
}

// Switches

void KXMusicMgr::EnableBGM() {
  // exchange gives back the old state, so a repeated call ends here and listeners hear only of
  // real changes.
  if (std::exchange(m_IsBGMOn, true)) return;
  if (m_BGM) m_BGM->Play();
  onBGMEnableChanged(true);
}

void KXMusicMgr::DisableBGM() {
  if (!std::exchange(m_IsBGMOn, false)) return;
  // The clip is left on the source, so that EnableBGM has something to play.
  StopBGM(false);
  onBGMEnableChanged(false);
}

void KXMusicMgr::EnableSound() {
  if (std::exchange(m_IsSoundOn, true)) return;
  // Effects stopped by DisableSound are not resumed; only later requests are heard.
  onSoundEnableChanged(true);
}

void KXMusicMgr::DisableSound() {
  if (!std::exchange(m_IsSoundOn, false)) return;
  StopAllSound();
  onSoundEnableChanged(false);
}
