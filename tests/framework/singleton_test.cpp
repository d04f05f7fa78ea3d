/*
 * Checks when a scene manager and a plain one are created, initialised and given up. SampleManager
 * and PlainManager count their OnInit calls and ask for themselves inside it, while EarlyCaller
 * asks for the manager during the building of a tree.
 */
#include <thread>

#include "framework/core/kx_singleton.h"
#include "framework/core/scene_singleton.h"
#include "support/world_test.h"

class SampleManager : public SceneSingleton<SampleManager> {
 public:
  int inits = 0;
  bool sawItself = false;

 protected:
  void OnInit() override {
    ++inits;
    // True only if the instance is already published when OnInit runs, so code called from there
    // may use Instance().
    sawItself = Instance() == this;
  }
};
REGISTER_COMPONENT(SampleManager);

namespace {

class EarlyCaller : public Component {
 public:
  SampleManager* seen = nullptr;

 protected:
  void Created() override { seen = SampleManager::Instance(); }
};
REGISTER_COMPONENT(EarlyCaller);

struct PlainManager : KXSingleton<PlainManager> {
  void OnInit() override { inits += Instance() == this; }
  std::atomic<int> inits = 0;
};

class SingletonTest : public WorldTest {};

TEST_F(SingletonTest, FirstUseMakesOnePersistentManager) {
  EXPECT_EQ(SampleManager::InstanceNotAutoCreate(), nullptr);
  SampleManager* manager = SampleManager::Instance();
  manager->Init();
  WriteAsset("Scenes/Other.yaml", "children: {}");
  TheScene().Load("Scenes/Other");
  Step();

  ASSERT_EQ(SampleManager::Instance(), manager);
  EXPECT_EQ(manager->node().name, "[SampleManager]");
  EXPECT_EQ(manager->inits, 1);
  EXPECT_TRUE(manager->sawItself);
}

TEST_F(SingletonTest, APlacedManagerIsAdoptedBeforeItsOwnCreation) {
  // The root's component asks before the child Later has had its own creation; it must get the
  // placed manager, not a new one, and OnInit must still run once.
  Node& root = Build("components: {EarlyCaller: {}}\nchildren: {Later: {components: {SampleManager: {}}}}");
  EXPECT_EQ(root.Get<EarlyCaller>()->seen, root.GetBelow<SampleManager>());
  EXPECT_EQ(SampleManager::Instance()->inits, 1);
}

TEST_F(SingletonTest, ASecondIsIgnoredAndAnyDestructionIsFinalForThatWorld) {
  auto& first = Node::Create("First").Add<SampleManager>();
  auto& second = Node::Create("Second").Add<SampleManager>();
  EXPECT_EQ(SampleManager::Instance(), &first);
  EXPECT_EQ(second.inits, 0);

  // Destroying even the ignored second one makes Instance() return null until Reboot.
  second.DestroyNow();
  EXPECT_EQ(SampleManager::Instance(), nullptr);
  Reboot();
  EXPECT_NE(SampleManager::Instance(), nullptr);
}

TEST_F(SingletonTest, RacingThreadsShareOnePlainManager) {
  EXPECT_EQ(PlainManager::InstanceNotAutoCreate(), nullptr);
  // Sized up front, so the references that the threads hold to their slots stay valid.
  std::vector<PlainManager*> seen(8);
  {
    // The jthreads join at the end of this scope, so every slot is written before it is read
    // below.
    std::vector<std::jthread> threads;
    for (PlainManager*& slot : seen) threads.emplace_back([&slot] { slot = PlainManager::Instance(); });
  }
  PlainManager::Instance()->Init();
  EXPECT_THAT(seen, testing::Each(PlainManager::Instance()));
  EXPECT_EQ(PlainManager::Instance()->inits, 1);
}

}  // namespace
