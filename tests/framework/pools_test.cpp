/*
 * Follows pooled objects from being taken out to being put back, for bare nodes, for effects and
 * for lists. The recurring rule is that an object can be idle only once: a second return is
 * refused, or the pool would hand the same object to two users. Tests see this by comparing
 * addresses and by finding a bounded pool empty. The templates are written as assets before each
 * test, and pools find them by name.
 */
#include "engine/assets/resources.h"
#include "framework/components/kx_effect.h"
#include "framework/pools/kx_list_pool.h"
#include "framework/pools/kx_obj_pool_mgr.h"
#include "framework/pools/kx_pool_mgr.h"
#include "support/world_test.h"

namespace {

using Game::ObjPool::KXPoolMgr;
using Game::ObjPool::Core::ObjectPool;

class PoolsTest : public WorldTest {
 protected:
  PoolsTest() {
    WriteAsset("Rock.yaml", "components: {}");
    // With a maximum of one, a second take gives null while the first effect is out.
    WriteAsset("Spark.yaml", "components: {KXPoolEffect: {m_LifeTimeMax: 2, m_PoolInfo: {maxCount: 1}}}");
  }

  static KXPoolEffect* TakeSpark() {
    // A dynamic_cast of null stays null, so an exhausted pool shows up as a null result.
    return dynamic_cast<KXPoolEffect*>(KXPoolMgr::Instance()->TakeOut("Spark"));
  }
};

TEST_F(PoolsTest, ABoundedPoolHandsOutOldestFirstAndTakesBackOnlyItsOwn) {
  // Held through a Ref so that it can still be asked about after the pool has destroyed the node.
  const Ref<Node> holder = &Node::Create("Holder");
  ObjectPool pool(*LoadResource<Node>("Rock"), 1, holder.Get(), 3);
  // The limit of 3 wins over the 5 asked for, so the fourth Pop below gives null.
  pool.Alloc(5);
  Node* first = pool.Pop();
  EXPECT_TRUE(pool.Push(first));
  EXPECT_FALSE(pool.Push(first));
  EXPECT_FALSE(first->IsActive());

  const std::vector<Node*> out{pool.Pop(), pool.Pop(), pool.Pop()};
  // The node returned last is handed out last: idle nodes form a queue, not a stack.
  EXPECT_EQ(out.back(), first);
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(pool.Pop(), nullptr);

  std::vector<Node*> returned;
  pool.PushAll([&](Node& node) { returned.push_back(&node); });
  // Nodes still out are collected in the reverse of the order they were taken.
  EXPECT_THAT(returned, testing::ElementsAre(out[2], out[1], out[0]));
  // False destroys the pooled nodes but keeps their parent; true removes the parent as well.
  pool.Clear(false);
  EXPECT_TRUE(holder->Children().empty());
  pool.Clear(true);
  EXPECT_FALSE(holder);
}

TEST_F(PoolsTest, ANodeFindsItsPoolByName) {
  // Having the right name is not enough: this node was not made by the pool.
  EXPECT_FALSE(KXPoolHelper::Push(&Node::Create("Rock")));
  EXPECT_EQ(KXPoolHelper::Pop("Nothing"), nullptr);
  Node* rock = KXPoolHelper::Pop("Rock");
  rock->name = "Pebble";
  EXPECT_FALSE(KXPoolHelper::Push(rock));
  // The clone suffix is ignored when the pool is looked up, while a different name finds none.
  rock->name = "Rock(Clone)";
  EXPECT_TRUE(KXPoolHelper::Push(rock));
  EXPECT_EQ(rock->Parent()->name, "pool_Rock");
}

TEST_F(PoolsTest, AnEffectReturnsToItsPoolWhenItsLifetimeEnds) {
  KXPoolEffect* spark = TakeSpark();
  spark->node().SetPosition({3, 4});
  spark->Play();
  // Two seconds are 120 steps, so after 119 the effect is still out.
  Step(119);
  EXPECT_EQ(TakeSpark(), nullptr);
  Step();
  EXPECT_FALSE(spark->poolContext->putback);
  EXPECT_EQ(TakeSpark(), spark);
  // The position set before playing is undone by the time the effect is handed out again.
  EXPECT_EQ(spark->node().LocalPosition(), Vec2(0));
}

TEST_F(PoolsTest, APlayingEffectThatIsPutBackIsIdleOnlyOnce) {
  KXPoolEffect* spark = TakeSpark();
  spark->Play();
  EXPECT_TRUE(KXPoolMgr::Instance()->PutBack(spark));
  EXPECT_FALSE(spark->IsPlaying());
  EXPECT_EQ(TakeSpark(), spark);
  // Stopping and putting back must not file the effect twice, or this take would return it again.
  EXPECT_EQ(TakeSpark(), nullptr);
}

TEST_F(PoolsTest, AnUnfitTemplateIsReported) {
  EXPECT_EQ(KXPoolMgr::Instance()->TakeOut("Nothing"), nullptr);
  EXPECT_TRUE(Logged("prefab is null! prefabPath = Nothing"));
  // Rock exists but has no pool component, which is reported differently from a missing template.
  EXPECT_EQ(KXPoolMgr::Instance()->TakeOut("Rock"), nullptr);
  EXPECT_TRUE(Logged("IPoolObject script is null! prefabPath = Rock"));
}

TEST_F(PoolsTest, AListComesBackEmptyAndARepeatedPushIsRefused) {
  std::vector<int>& list = KXListPool<int>::Pop();
  list.push_back(1);
  KXListPool<int>::Push(list);
  KXListPool<int>::Push(list);
  EXPECT_TRUE(Logged("already in the pool"));
  // The reference stays valid after Push, because the pool keeps the list itself and only empties
  // it.
  EXPECT_EQ(&KXListPool<int>::Pop(), &list);
  EXPECT_TRUE(list.empty());
  // A list filed twice would come out here a second time.
  EXPECT_NE(&KXListPool<int>::Pop(), &list);
}

}  // namespace
