/*
 * Drops pickups and crates around the hero and checks what he collects, what stays on the ground
 * and what is paid. Drop takes an item from the object pool and places it; stepping the world then
 * lets it fly in, merge or lie still. Results are read from the hero, the level, the saved profile
 * and the run's tallies, while CountInPlay tells how many items are left. Distances matter: items
 * about 2 away are within the hero's reach, those 20 away are not.
 */
#include "battle/battle_windows.h"
#include "battle/boxes/break_able_item.h"
#include "battle/boxes/break_able_item_controller.h"
#include "battle/game_test.h"
#include "battle/items/item_controller.h"
#include "battle/items/item_experience.h"
#include "battle/player/player_cam_controller.h"
#include "battle/player/player_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "battle/run/game_playing_data_controller.h"
#include "battle/run/level_controller.h"
#include "data/config/item_config.h"
#include "data/profile/game_data.h"
#include "framework/events/game_response.h"
#include "screens/run/panel_buff_choose.h"

namespace {

// The values are the ids given to GetItem, so the order here must follow the pool's ids, from 1
// for the orb to 5 for the weapon box.
enum Item { kOrb = 1, kGem, kHeart, kCoin, kWeaponBox };

class ItemsTest : public GameTest {
 protected:
  ItemsTest() { StartQuietRun(); }

  static ItemBase& Drop(Item kind, Vec2 position) {
    ItemBase& item = *ObjectPoolController::Instance()->GetItem(kind);
    item.node().SetPosition(position);
    return item;
  }

  // Items waiting in the pool hang below the same node, hence the filter.
  static int CountInPlay() {
    return std::ranges::count_if(ObjectPoolController::Instance()->node().GetAllBelow<ItemBase>(),
                                 &ItemBase::IsInPlay);
  }

  static const GamePlayingDataController& Tallies() { return *GamePlayingDataController::Instance(); }
};

TEST_F(ItemsTest, PickupsInReachFlyInAndPayOnce) {
  const int gold = Profile().gold;
  // With revert at 0, the life checked below is just the starting 1 plus the heart's fifth: 21 for
  // a maxlife of 100.
  Hero().revert = 0;
  Hero().nowlife = 1;
  const float worth = static_cast<Item_Experience&>(Drop(kOrb, Hero().eBodyCenterPostion)).exNow;
  Drop(kHeart, {2, 0});
  Drop(kCoin, {-2, 0});
  // Out of reach, so this is the one item still in play afterwards.
  Drop(kGem, {20, 0});
  RunFor(1);

  EXPECT_EQ(CountInPlay(), 1);
  EXPECT_EQ(LevelController::Instance()->nowExperience, worth);
  EXPECT_FLOAT_EQ(Hero().nowlife, 1 + Hero().maxlife / 5);
  EXPECT_GT(Tallies().goldValue, 0);
  EXPECT_EQ(Profile().gold, gold + Tallies().goldValue);
}

TEST_F(ItemsTest, OrbsMergeWithoutLossAndTheMagnetFetchesOnlyExperience) {
  float worth = 0;
  for (int i = 0; i < 3; ++i) worth += static_cast<Item_Experience&>(Drop(kOrb, {20, 0})).exNow;
  Drop(kCoin, {20, 0});
  Step(2);
  // Three orbs on one spot have become one, next to the coin. Its worth must be the sum of the
  // three, which the tally below confirms.
  EXPECT_EQ(CountInPlay(), 2);

  Hero().SetExpPickRangeMax();
  RunFor(2);
  EXPECT_EQ(Tallies().exvalue, worth);
  EXPECT_EQ(CountInPlay(), 1);
}

TEST_F(ItemsTest, RecyclingAllTakesWhatLiesEvenAReusedWeaponBox) {
  // Two boxes are taken and dismissed first, so that the one dropped at 20 can be a box that was
  // used before.
  for (int i = 0; i < 2; ++i) {
    Drop(kWeaponBox, {1, 0});
    ASSERT_TRUE(RunUntilOpen<Panel_BuffChoose>());
    CardWindow().Hide(false);
  }
  Drop(kWeaponBox, {20, 0});
  const ItemBase& flying = Drop(kCoin, {2, 0});
  // Two frames are enough for the coin to start towards the hero. The wipe then takes the box,
  // which lies still, and spares the coin in flight.
  Step(2);

  GameResponse::Get().AllObjectRecycle();
  EXPECT_TRUE(flying.IsInPlay());
  EXPECT_EQ(CountInPlay(), 1);
}

TEST_F(ItemsTest, AnUnknownDropIsLoggedAndPlayGoesOn) {
  expectedErrors = 1;
  ItemController::Instance()->DropItem({0, 0}, 99, 1, 1);
  EXPECT_TRUE(Logged("尝试得到id为：99 导致错误"));
}

TEST_F(ItemsTest, CratesStandOutOfSightAndDropOnlyWhenBroken) {
  BreakAbleItemController& crates = *BreakAbleItemController::Instance();
  crates.breakAbleItemConfig->boxNumMax = 2;
  for (int i = 0; i < 3; ++i) crates.InstantiateMonster_BreakAbleItem();
  // The third request has no effect, as the limit is two.
  ASSERT_EQ(crates.breakAbleItemDic.size(), 2u);
  for (const MonsterBase* crate : crates.breakAbleItemDic) {
    EXPECT_FALSE(PlayerCamController::Instance()->CheckPointInView(crate->ePosition));
  }

  AttackDataRuntime blow;
  blow.attackValue = 1;
  EXPECT_TRUE((*crates.breakAbleItemDic.begin())->OnHurt(blow));
  // The other crate dies here without a blow. One item in play at the end means that just the
  // broken crate dropped something, and neither counts as a kill.
  GameResponse::Get().Monster_SetDeath();
  RunFor(2.1f);
  EXPECT_EQ(CountInPlay(), 1);
  EXPECT_EQ(Tallies().killValue, 0);
  EXPECT_TRUE(crates.breakAbleItemDic.empty());
}

}  // namespace
