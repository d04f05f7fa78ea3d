#pragma once

#include <map>
#include <memory>

#include "battle/pools/g_obj_pool_monster.h"
#include "battle/pools/template_stack.h"
#include "framework/core/scene_singleton.h"

class BreakAbleItem;
class GroupMove;
class ItemBase;
class Message_HurtValue;
class MonsterBullet;
class MonsterToxin;
class MonsterToxin_PW;

// The battle's pools, with a get and a recycle for each kind of object. What a get returns is active, and
// recycling twice is harmless. Asking for an id that the tables do not list throws std::out_of_range.
class ObjectPoolController : public SceneSingleton<ObjectPoolController> {
 public:
  ObjectPoolController();
  ~ObjectPoolController() override;

  void Describe(Fields& fields) override;

  // Null, with a log line, for id 0 or a template that is no monster.
  MonsterBase* GetBoss(int id, float difficulty);
  void RecycleBoss(MonsterBase& m);

  // Null, with a log line, for a template that is no item.
  ItemBase* GetItem(int id);
  void RecycleItem(ItemBase& e);

  BreakAbleItem& GetBreakAbleItem();
  void RecycleBreakAbleItem(BreakAbleItem& e);

  MonsterBullet& GetMonsterBullet();
  void RecycleMonsterBullet(MonsterBullet& e);
  MonsterToxin& GetMonsterToxin();
  void RecycleMonsterToxin(MonsterToxin& e);
  MonsterToxin_PW& GetMonsterToxin_PW();
  void RecycleMonsterToxin_PW(MonsterToxin_PW& e);

  Node& GetMessage_HurtValue();
  void RecycleMessage_HurtValue(Message_HurtValue& e);

  // The marker that announces a monster.
  Node& GetMonsterSpawnEffectList();
  void RecycleMonsterSpawnEffect(Node& marker);

  // Pushes new copies and leaves them active.
  static void Create(const Node& spawn, int num, TemplateStack& pool, Node& point);

  std::map<int, GObjPool_Monster> monsterPool;  // by monster id; use `at`
  std::unique_ptr<GObjPool<GroupMove>> groupMovePool;

 protected:
  void OnInit() override;

 private:
  void InitMonsters();
  void InitItems();
  void InitMessage_HurtValue();
  void InitBosses();

  Ref<MonsterBullet> monsterBullet;
  Ref<MonsterToxin> monsterToxin;
  Ref<MonsterToxin_PW> monsterToxin_PW;
  Ref<BreakAbleItem> breakAbleItem;
  Ref<Node> monsterSpawnEffect;
  Ref<GroupMove> groupMoveObj;

  Ref<Node> monsterPoint;
  Ref<Node> bossPoint;
  Ref<Node> itmePoint;
  Ref<Node> message_HurtValuePoint;
  Ref<Node> monsterBulletPoint;
  Ref<Node> monsterToxinPoint;
  Ref<Node> MonsterToxin_PWPoint;
  Ref<Node> breakAbleItemPoint;
  Ref<Node> monsterSpawnEffectPoint;
  Ref<Node> groupMovePoint;

  std::map<int, TemplateStack> bossPool;
  std::map<int, TemplateStack> itemPool;
  TemplateStack message_HurtValuePool;
  TemplateStack monsterBulletPool;
  TemplateStack monsterToxinPool;
  TemplateStack MonsterToxin_PWPool;
  TemplateStack breakAbleItemPool;
  TemplateStack monsterSpawnEffectPool;
};
