#include "battle/effects/game_eff_controller.h"
#include "battle/game_test.h"
#include "monsters/monster_base.h"

namespace {

constexpr GameSortLayerType kLayer = GameSortLayerType::SceneEffect;

class EffectsTest : public GameTest {
 protected:
  EffectsTest() { StartQuietRun(); }

  static GameEffController& Effects() { return *GameEffController::Instance(); }
  static GameEffObj* Play(int seconds) { return Effects().PlayParticleEff("Flame", {0, 0}, seconds, kLayer); }
};

TEST_F(EffectsTest, ABusyNameGrowsByFiveAndFreedCopiesComeFirst) {
  const auto& copies = Effects().Particle_EffObjDict.at("Flame").All();
  const size_t made = copies.size();
  for (size_t i = 0; i < made; ++i) Play(0);
  const GameEffObj* extra = Play(0);
  ASSERT_EQ(copies.size(), made + 5);
  EXPECT_EQ(extra, copies[made].Get());

  copies[7]->Recycle();
  copies[3]->Recycle();
  EXPECT_EQ(Play(0), copies[3].Get());
  EXPECT_EQ(Effects().PlayParticleEff("unknown", {0, 0}, 1, kLayer), nullptr);
}

TEST_F(EffectsTest, AnEffectFollowsItsMonsterToItsDeath) {
  MonsterBase& monster = Spawn(1, {10, 0});
  GameEffObj& flame = *Effects().PlayFollowParticleEff(monster, "Flame", 0, kLayer);
  const Vec2 scale = flame.node().LocalScale();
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
  ASSERT_EQ(Play(0), flame);

  monster.SetDeath();
  RunFor(2);
  EXPECT_TRUE(flame->IsUsing);
}

}  // namespace
