/*
 * Checks how particle effects are pooled, how they follow a monster and how bursts differ from
 * pooled plays. GameEffController keeps a list of copies per effect name; Play takes a copy and
 * marks it as in use, and Recycle, a timer or the followed monster's death gives it back. Since
 * copies are reused, the tests compare addresses to tell which one was handed out.
 */
#include "battle/effects/game_eff_controller.h"
#include "battle/game_test.h"
#include "engine/graphics/particle_emitter.h"
#include "monsters/monster_base.h"

namespace {

constexpr GameSortLayerType kLayer = GameSortLayerType::SceneEffect;

class EffectsTest : public GameTest {
 protected:
  EffectsTest() { StartQuietRun(); }

  static GameEffController& Effects() { return *GameEffController::Instance(); }
  // A play of 0 seconds gets no end by timer: the last but one test still finds it in use after
  // two seconds.
  static GameEffObj* Play(int seconds) { return Effects().PlayParticleEff("Flame", {0, 0}, seconds, kLayer); }
};

TEST_F(EffectsTest, ABusyNameGrowsByFiveAndFreedCopiesComeFirst) {
  const auto& copies = Effects().Particle_EffObjDict.at("Flame").All();
  const size_t made = copies.size();
  // Takes all the ready copies, so the next play has to enlarge the list and gets the first of the
  // five new ones, at index made.
  for (size_t i = 0; i < made; ++i) Play(0);
  const GameEffObj* extra = Play(0);
  ASSERT_EQ(copies.size(), made + 5);
  EXPECT_EQ(extra, copies[made].Get());

  copies[7]->Recycle();
  copies[3]->Recycle();
  // Copy 7 was freed first, yet 3 is handed out: the lowest free index wins, not the order of
  // freeing.
  EXPECT_EQ(Play(0), copies[3].Get());
  EXPECT_EQ(Effects().PlayParticleEff("unknown", {0, 0}, 1, kLayer), nullptr);
}

TEST_F(EffectsTest, AnEffectFollowsItsMonsterToItsDeath) {
  MonsterBase& monster = Spawn(1, {10, 0});
  GameEffObj& flame = *Effects().PlayFollowParticleEff(monster, "Flame", 0, kLayer);
  const Vec2 scale = flame.node().LocalScale();
  // Changed on purpose, so that the check after the death shows the pool restoring the scale.
  flame.node().SetLocalScale(3);
  monster.SetEPosition({12, 1});
  Step();
  EXPECT_EQ(flame.node().Position(), Vec2(12, 1));

  monster.SetDeath();
  EXPECT_FALSE(flame.IsUsing);
  EXPECT_EQ(flame.node().LocalScale(), scale);
}

TEST_F(EffectsTest, NeitherOldTimerNorOldMonsterCutsALaterPlayShort) {
  MonsterBase& monster = Spawn(1, {10, 0});
  GameEffObj* flame = Effects().PlayFollowParticleEff(monster, "Flame", 1, kLayer);
  flame->Recycle();
  // The same copy now serves a new play, while the one-second timer and the monster of its first
  // play are both still to end.
  ASSERT_EQ(Play(0), flame);

  monster.SetDeath();
  RunFor(2);
  EXPECT_TRUE(flame->IsUsing);
}

// A crowd's hit sparks all fly from one copy that stays out of the pool, and clearing the battle ends them.
TEST_F(EffectsTest, BurstsTakeNoPooledCopyAndEndWithTheBattle) {
  const auto particles = [] {
    int count = 0;
    for (const ParticleEmitter* emitter : Effects().node().GetAllBelow<ParticleEmitter>()) {
      count += emitter->ParticleCount();
    }
    return count;
  };
  for (int i = 0; i < 3; ++i) Effects().BurstParticleEff("shouji", {static_cast<float>(i), 0}, kLayer);
  Effects().BurstParticleEff("unknown", {0, 0}, kLayer);
  Step();
  // The unknown name adds nothing, so three bursts of four give 12.
  EXPECT_EQ(particles(), 3 * 4) << "a star and three chips each";
  const auto& copies = Effects().Particle_EffObjDict.at("shouji").All();
  EXPECT_TRUE(std::ranges::none_of(copies, [](const auto& copy) { return copy->IsUsing; }));

  Effects().ForceRecycle();
  EXPECT_EQ(particles(), 0);
  Effects().BurstParticleEff("shouji", {0, 0}, kLayer);
  Step();
  // Exactly four: the emitter works again after the wipe, and none of the 12 earlier particles
  // come back.
  EXPECT_EQ(particles(), 4);
}

}  // namespace
