/*
 * Checks the music manager and the source pool beneath it with clips whose files state a length in
 * seconds and a kind. Effects are observed as source and clip pairs under the [_SOUND] node, and
 * music through the one source under [_BGM]. Tests of a full pool build their own KXMusicSource
 * with a small limit, while the rest go through the manager and move time with Step and RunFor.
 */
#include "framework/sound/kx_music_mgr.h"

#include "engine/audio/sound_source.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public WorldTest {
 protected:
  SoundTest() {
    // Bang exists in two folders with different lengths, so its seconds tell which file won. Five
    // files thus make four clips.
    WriteAsset("Audios/shoot/bang.sound", "0.1 effect");
    WriteAsset("Sounds/bang.sound", "9 effect");
    WriteAsset("Sounds/ding.sound", "1 effect");
    WriteAsset("Sounds/calm.sound", "2 music");
    WriteAsset("Sounds/wild.sound", "2 music");
  }

  static KXMusicMgr& Mgr() { return *KXMusicMgr::Instance(); }
  static SoundSource& Music() { return *Mgr().node().Find("[_BGM]")->Get<SoundSource>(); }

  // "<source>:<clip>" of each effect that sounds.
  static std::vector<std::string> Sounding() {
    std::vector<std::string> sounding;
    for (SoundSource* source : Mgr().node().Find("[_SOUND]")->GetAllBelow<SoundSource>()) {
      if (source->IsPlaying()) sounding.push_back(source->node().name + ":" + source->clip->name);
    }
    return sounding;
  }
};

TEST_F(SoundTest, TheEarlierFolderWinsANameAndUnknownNamesPlayNothing) {
  EXPECT_FLOAT_EQ(Mgr().GetAudioClip("bang")->seconds, 0.1f);
  EXPECT_TRUE(Logged("clip is Exist in m_AudioClipsDic, clip.name = bang"));
  EXPECT_TRUE(Logged("AudioClips.Count = 4"));
  EXPECT_FALSE(Mgr().PlaySound2D("nothing", false, 1));
  EXPECT_FALSE(Mgr().PlayBGM("", 1));
}

TEST_F(SoundTest, ANameSoundsOnceAFrameAndItsSourceIsTakenBack) {
  EXPECT_TRUE(Mgr().PlaySound3D("bang", {3, 4}, 1));
  // This repeat in the same frame reports success but takes no source: ding gets sound_1, and bang
  // sounds again, on sound_2, only after the Step.
  EXPECT_TRUE(Mgr().PlaySound2D("bang", false, 1));
  Mgr().PlaySound2D("ding", true, 1);
  Step();
  Mgr().PlaySound2D("bang", false, 1);
  EXPECT_THAT(Sounding(), ElementsAre("sound_0:bang", "sound_1:ding", "sound_2:bang"));

  // Outlasts bang's 0.1 seconds and also ding's one second; ding goes on because it was asked to
  // loop.
  RunFor(3);
  EXPECT_FALSE(Mgr().IsSoundPlaying("bang"));
  EXPECT_EQ(Mgr().node().Find("[_SOUND]/sound_0")->LocalPosition(), Vec2(0));
  EXPECT_THAT(Sounding(), ElementsAre("sound_1:ding"));
  Mgr().StopSound("ding");
  EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(SoundTest, DeferredRequestsPlayAtTheNextStepLatestFirst) {
  for (auto mode : {KXMusicMgr::PlayMode::FrameStep, KXMusicMgr::PlayMode::LateFrameStep}) {
    // A new world gives a new manager, so the mode has to be set again after this.
    Reboot();
    Mgr().m_PlayMode = mode;
    for (const char* name : {"bang", "ding", "bang"}) Mgr().PlaySound2D(name, false, 1);
    EXPECT_THAT(Sounding(), IsEmpty());
    Step(2);
    // The second bang merges with the first, leaving bang, ding; taken from the back, ding gets
    // sound_0 and bang sound_1.
    EXPECT_THAT(Sounding(), ElementsAre("sound_0:ding", "sound_1:bang"));
  }
}

TEST_F(SoundTest, TheSwitchesSilenceTheirOwnHalfAndReportOnlyChanges) {
  std::vector<bool> changes;
  Mgr().onBGMEnableChanged.Add([&](bool on) { changes.push_back(on); });
  Mgr().PlayBGM("calm", 0.6f);
  Mgr().PlaySound2D("ding", false, 1);
  Mgr().DisableSound();
  // A request made while sound is off still returns true, so the result does not tell whether
  // anything is heard.
  EXPECT_TRUE(Mgr().PlaySound2D("bang", false, 1));
  EXPECT_THAT(Sounding(), IsEmpty());
  EXPECT_TRUE(Mgr().IsBGMPlaying());

  Mgr().DisableBGM();
  Mgr().DisableBGM();
  // Music asked for while it is off is remembered and starts on EnableBGM. The five seconds that
  // follow exceed the clip's two, so it must loop.
  EXPECT_TRUE(Mgr().PlayBGM("wild", 0.6f));
  EXPECT_FALSE(Mgr().IsBGMPlaying());
  Mgr().EnableBGM();
  RunFor(5);
  EXPECT_TRUE(Mgr().IsBGMPlayingWith("wild"));
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(SoundTest, ACrossFadeGoesOutThenInOnGameTime) {
  Mgr().PlayBGM("calm", 0.8f);
  Mgr().CrossFadeBGM("wild", 1, 2, 0.6f);
  RunFor(0.5f);
  Time::SetScale(0);
  RunFor(3);
  EXPECT_TRUE(Mgr().IsBGMPlayingWith("calm"));
  // Half of the one-second fade-out has passed: 0.8 * 0.5 = 0.4, and the three seconds at scale 0
  // add nothing.
  EXPECT_NEAR(Music().volume, 0.4f, 0.03f);

  Time::SetScale(1);
  RunFor(1.5f);
  // Of these 1.5 seconds, 0.5 finish the fade-out and 1 is half of the two-second fade-in: 0.6 *
  // 0.5 = 0.3.
  EXPECT_NEAR(Music().volume, 0.3f, 0.03f);
  // A cross fade to the clip already coming in is ignored, so the volume ends at the first target,
  // 0.6, and not at 1.
  Mgr().CrossFadeBGM("wild", 1, 1, 1);
  RunFor(2);
  EXPECT_TRUE(Mgr().IsBGMPlayingWith("wild"));
  EXPECT_FLOAT_EQ(Music().volume, 0.6f);
}

TEST_F(SoundTest, ANewFadeCancelsTheOldOneAndItsAction) {
  std::vector<std::string> finished;
  // Nothing plays yet, but the action must still run.
  Mgr().StopBGMFadeOut(1, [&] { finished.push_back("silent"); });
  Mgr().PlayBGM("calm", 1);
  Mgr().StopBGMFadeOut(1, [&] { finished.push_back("cancelled"); });
  Step();
  Mgr().StopBGMFadeOut(0, [&] { finished.push_back("instant"); });
  Step();
  EXPECT_FALSE(Mgr().IsBGMPlaying());
  // Longer than the cancelled one-second fade, so its action would have shown up by now.
  RunFor(2);
  EXPECT_THAT(finished, ElementsAre("silent", "instant"));
}

TEST_F(SoundTest, ThePoolGrowsOnlyUpToItsLimit) {
  KXMusicSource pool;
  // Starts with one source and may grow to two; the third request and the named player are then
  // both refused.
  pool.Init(Node::Create("Pool"), 1, 2);
  SoundClip* ding = Mgr().GetAudioClip("ding");
  EXPECT_TRUE(pool.PlayClip2D(ding, false, 1));
  EXPECT_TRUE(pool.PlayClip2D(ding, false, 1));
  EXPECT_FALSE(pool.PlayClip3D(ding, {1, 1}, 1));
  EXPECT_EQ(pool.CreateSoundPlayer("late"), nullptr);
  pool.StopClipAll(ding);
  EXPECT_FALSE(pool.IsPlaying());
  EXPECT_EQ(pool.SourceCount(), 2);
}

TEST_F(SoundTest, ANamedPlayerKeepsItsSourceUntilReleasedAndFreesItOnce) {
  KXMusicSource pool;
  pool.Init(Node::Create("Pool"), 1, 1);
  SoundClip* ding = Mgr().GetAudioClip("ding");
  const auto player = pool.CreateSoundPlayer("engine");
  // The player is silent here, yet the update must not take its source back, or the refusal below
  // would not hold.
  pool.OnUpdate();
  player->Play("ding");
  pool.StopAll();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(pool.PlayClip2D(ding, false, 1));
  player->Play(ding);
  EXPECT_TRUE(player->IsPlaying());

  pool.StopAndReleaseSoundPlayer("engine");
  EXPECT_TRUE(pool.PlayClip2D(ding, false, 1));
  // The old handle outlives its release, and the source now belongs to the ding just started. Stop
  // must not silence it, and Release must not free the source a second time, which the last
  // refusal proves.
  player->Stop();
  player->Release();
  pool.OnUpdate();
  EXPECT_TRUE(pool.IsSoundPlaying("ding"));
  EXPECT_FALSE(pool.PlayClip2D(ding, false, 1));
}

}  // namespace
