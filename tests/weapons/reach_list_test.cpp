#include "weapons/reach_list.h"

#include "weapons/weapon_test.h"

namespace {

using ReachListTest = WeaponTest;

std::vector<MonsterBase*> InOrder(const ReachList& list) {
  std::vector<MonsterBase*> monsters;
  list.ForEach([&](MonsterBase& monster) { monsters.push_back(&monster); });
  return monsters;
}

// A weapon picks the first of two equally near monsters, so the order of entry must survive every exit.
TEST_F(ReachListTest, KeepsTheOrderOfEntryAndLeavingTakesTheEarliestEntry) {
  MonsterBase& a = Dummy({20, 0});
  MonsterBase& b = Dummy({0, 20});
  MonsterBase& c = Dummy({-20, 0});
  ReachList list;
  for (MonsterBase* monster : {&a, &b, &a, &c, &a}) list.Enter(*monster);
  list.Exit(a);
  EXPECT_EQ(InOrder(list), (std::vector{&b, &a, &c, &a}));
  list.Exit(a);
  list.Enter(b);
  EXPECT_EQ(InOrder(list), (std::vector{&b, &c, &a, &b}));

  list.Exit(b);
  list.Exit(b);
  list.Exit(b);  // no longer in it
  list.Enter(b);
  EXPECT_EQ(InOrder(list), (std::vector{&c, &a, &b}));

  // Many exits in a row, with no look at the list between them.
  for (int i = 0; i < 50; ++i) {
    list.Enter(a);
    list.Exit(a);
  }
  EXPECT_EQ(InOrder(list), (std::vector{&c, &b, &a}));

  c.SetDeath();
  list.DropDead();
  list.Exit(c);
  EXPECT_EQ(InOrder(list), (std::vector{&b, &a}));
  list.Exit(a);
  list.Enter(a);
  EXPECT_EQ(InOrder(list), (std::vector{&b, &a}));
}

}  // namespace
