/*
 * Looks up clips by name in the baked assets and checks that each has a length and a readable
 * file. The list of names is kept by hand, so a new sound in the game needs an entry here too.
 */
#include "engine/audio/sound_clip.h"
#include "engine/core/files.h"
#include "framework/sound/kx_music_mgr.h"
#include "support/world_test.h"

namespace {

// The game asks for a clip by name and shrugs when there is none, so only this notices a missing one.
class ShippedSoundsTest : public WorldTest {
 protected:
  ShippedSoundsTest() : WorldTest(Assets::Baked) {}

  static void ExpectClip(const std::string& name, float atLeastSeconds = 0) {
    const SoundClip* clip = KXMusicMgr::Instance()->GetAudioClip(name);
    // A fatal assertion leaves just this helper, so the remaining names are still checked.
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->seconds, atLeastSeconds) << name;
    EXPECT_TRUE(ReadFile(clip->file.path)) << name;
  }

  static void ExpectVariants(const std::string& stem, int first, int last) {
    // The zero belongs to the stem: "P_0" with 1 gives P_01, but a number of 10 would give P_010.
    for (int number = first; number <= last; ++number) ExpectClip(stem + std::to_string(number));
  }
};

TEST_F(ShippedSoundsTest, EveryNameThatTheGamePlaysHasAClip) {
  // Music must last more than 45 seconds, which a short effect under the same name would fail.
  for (const char* name : {"bgm1", "bgm2", "bgm4", "bgm5"}) ExpectClip(name, 45);
  for (const char* name :
       {"SR_01", "Rocket_Fire", "Rocket_Explosion", "crossbowFire", "发镖", "电锯", "闪电", "throw",
        "bottlebroken", "item_box_pickup", "buy", "clock_tick_01", "button_press", "button_focus"}) {
    ExpectClip(name);
  }
  ExpectVariants("P_0", 1, 2);
  ExpectVariants("gun_shotgun_sawed_off_shot_0", 1, 4);
  ExpectVariants("gun_machinegun_auto_heavy_shot_0", 1, 8);
  ExpectVariants("gas_small_flame_ignite_0", 1, 2);
  ExpectVariants("gas_med_flame_ignite_0", 1, 2);
  ExpectVariants("punch_general_body_impact_0", 2, 8);
  ExpectVariants("bullet_impact_body_flesh_0", 5, 8);
  ExpectVariants("water_drop_drip_single_0", 1, 5);
}

}  // namespace
