/*
 * Runs a SoundSource against a mocked device and checks which calls reach it and in what order.
 * The fixture builds a new world around the mock, then creates the source and loads its clip
 * there. Since the mock is strict, a call that a test does not expect fails it, so the missing
 * expectations count as much as those written down.
 */
#include "engine/audio/sound_source.h"

#include "engine/assets/resources.h"
#include "support/world_test.h"

namespace {

using testing::_;
using testing::EndsWith;
using testing::Return;

class MockSoundDevice : public SoundDevice {
 public:
  MOCK_METHOD(Voice, Play, (const SoundFile&, SoundLevel, bool), (override));
  MOCK_METHOD(void, SetLevel, (Voice, SoundLevel), (override));
  MOCK_METHOD(void, SetPaused, (Voice, bool), (override));
  MOCK_METHOD(void, Stop, (Voice), (override));
};

constexpr Voice kVoice{7};

class SoundSourceTest : public WorldTest {
 protected:
  SoundSourceTest() {
    WriteAsset("Sounds/beep.sound", "0.5 effect");
    Devices devices = platform.AsDevices();
    devices.sound = &device;
    // The world is replaced before the node is created and the clip loaded, so both belong to the
    // world that plays through the mock.
    world.emplace(devices);
    source = &Node::Create("Speaker").Add<SoundSource>();
    source->clip = LoadResource<SoundClip>("Sounds/beep");
  }

  testing::StrictMock<MockSoundDevice> device;
  Ref<SoundSource> source;
};

TEST_F(SoundSourceTest, PlaysForTheLengthOfItsClipInRealTimeAndLetsItRingOut) {
  EXPECT_CALL(device,
              Play(testing::Field(&SoundFile::path, EndsWith("Sounds/beep.wav")), SoundLevel{1}, false));
  // With game time stopped, the clip must still end after 0.5 seconds, which is 30 frames. No Stop
  // is expected, and the volume of 2 must reach the device as 1.
  Time::SetScale(0);
  source->volume = 2;
  source->Play();
  Step(29);
  EXPECT_TRUE(source->IsPlaying());
  Step();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSourceTest, TheVoiceFollowsVolumeBackgroundAndDeactivation) {
  testing::InSequence inOrder;
  EXPECT_CALL(device, Play(_, _, true)).WillOnce(Return(kVoice));
  EXPECT_CALL(device, SetLevel(kVoice, SoundLevel{0.25f}));
  EXPECT_CALL(device, SetPaused(kVoice, true));
  EXPECT_CALL(device, SetPaused(kVoice, false));
  EXPECT_CALL(device, Stop(kVoice));

  source->loop = true;
  source->Play();
  source->volume = 0.25f;
  // Two seconds span several passes of the clip, yet one Play and one SetLevel are expected: the
  // device does the looping, and an unchanged volume is not sent again.
  RunFor(2);
  world->SetInBackground(true);
  world->SetInBackground(false);
  EXPECT_TRUE(source->IsPlaying());
  source->node().SetActive(false);
  // Playing on an inactive node must not reach the device.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSourceTest, AChangeOfLoopingTakesEffectAtTheEndOfThePass) {
  testing::InSequence inOrder;
  EXPECT_CALL(device, Play(_, _, false));
  EXPECT_CALL(device, Play(_, _, true)).WillOnce(Return(kVoice));
  EXPECT_CALL(device, Stop(kVoice));

  source->Play();
  source->loop = true;
  // The passes end at 0.5, 1.0 and 1.5 seconds. The looped voice starts at 0.5; looping is
  // switched off at 1.2, so the source still plays at 1.4 and has been stopped by 1.6.
  RunFor(1.2f);
  source->loop = false;
  RunFor(0.2f);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
