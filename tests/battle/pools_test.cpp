/*
 * Checks the two pools that battle objects are reused from, on bare nodes without the game.
 * TemplateStack keeps spare nodes and always holds one back; GObjPool hands out components under a
 * parent node. In both, recycling the same object twice must count once, or two users would share
 * it.
 */
#include "battle/pools/g_obj_pool.h"
#include "battle/pools/template_stack.h"
#include "support/world_test.h"

namespace {

class Token : public Component {};

class BattlePoolTest : public WorldTest {
 protected:
  Node& parent = Node::Create("Pool");
  Token& source = Node::Create("Token").Add<Token>();
};

TEST_F(BattlePoolTest, AStackNeverHandsOutItsLastSpare) {
  TemplateStack stack;
  Node& first = stack.Get(source.node(), parent);
  stack.Recycle(first);
  stack.Recycle(first);
  EXPECT_EQ(stack.size(), 1u);

  Node& second = stack.Get(source.node(), parent);
  // One spare is not enough, so a new node is made. With two spares the later one goes out and the
  // first stays.
  EXPECT_NE(&second, &first);
  stack.Recycle(second);
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(&stack.Get(source.node(), parent), &second);
  EXPECT_TRUE(second.IsActive());
}

TEST_F(BattlePoolTest, RecyclingBringsAnObjectHomeOnce) {
  GObjPool<Token> pool(parent, source, 0);
  Token& token = pool.GetObj();
  token.node().SetParent(&Node::Create("Carrier"));
  pool.RecycleObj(token);
  pool.RecycleObj(token);

  EXPECT_EQ(token.node().Parent(), &parent);
  EXPECT_EQ(&pool.GetObj(), &token);
  // Had the second recycling been stored, this would be the token again.
  EXPECT_NE(&pool.GetObj(), &token);
}

TEST_F(BattlePoolTest, AWipeLeavesThePrototypeAndAWorkingPool) {
  GObjPool<Token> pool(parent, source, 3);
  Token& dying = pool.GetObj();
  pool.CleanPool();
  pool.RecycleObj(dying);  // its death ends within the frame of the wipe
  // A frame passes so that the wiped objects are gone before the children are compared.
  Step();

  EXPECT_THAT(parent.Children(), testing::ElementsAre(&pool.GetPrototype()->node()));
  EXPECT_TRUE(pool.GetObj().node().IsActive());
}

}  // namespace
