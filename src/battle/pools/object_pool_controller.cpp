/*
 * Fills the battle's pools at startup and then lends objects out of them. Monsters and group
 * carriers live in GObjPool, which keeps its own prototype; the others live in TemplateStack,
 * which is given the template again at each get. Bosses and items have one stack per id, and the
 * id stored on the object leads it back to its stack. The Init methods must therefore have run
 * before the first get or recycle.
 */
#include "battle/pools/object_pool_controller.h"

#include "battle/battle_windows.h"
#include "battle/boxes/break_able_item.h"
#include "battle/effects/game_eff_obj.h"
#include "battle/items/item_base.h"
#include "data/config/boss_config.h"
#include "data/config/config_controller.h"
#include "data/config/item_config.h"
#include "data/config/monster_config.h"
#include "engine/engine.h"
#include "engine/graphics/sort_group.h"
#include "framework/events/event_dispatcher.h"
#include "monsters/bosses/monster_toxin_pw.h"
#include "monsters/group_move.h"
#include "monsters/projectiles/monster_bullet.h"
#include "monsters/projectiles/monster_toxin.h"
#include "screens/run/message_hurt_value.h"
#include "screens/run/panel_message.h"
#include "ui/ui_manager.h"

REGISTER_COMPONENT(ObjectPoolController);

namespace {

constexpr int kOrbId = 1;
// Orbs and labels are made in bulk up front, so that a crowded fight seldom has to clone them in
// the middle of a frame.
constexpr int kPremadeOrbs = 1000;
constexpr int kPremadeLabels = 500;
constexpr int kPremadeCarriers = 10;

template <class T>
T& GetFromPool(TemplateStack& stack, const Ref<T>& source, const Ref<Node>& parent) {
  // The source is itself a T on the node being cloned, so the copies carry one too.
  return *Ref<T>(stack.Get(source->node(), *parent).template Get<T>());
}

// The label belongs to the Panel_Message window, so that window must be obtainable by the time
// OnInit runs.
const Node& LabelTemplate() {
  const Ref<Panel_Message> window = UIManager::Instance()->GetWindow<Panel_Message>(false, false);
  return window->message_HurtValue->node();
}

}  // namespace

// Both are defined here because destroying groupMovePool needs the full GroupMove, which the
// header only declares.
ObjectPoolController::ObjectPoolController() = default;
ObjectPoolController::~ObjectPoolController() = default;

void ObjectPoolController::Describe(Fields& fields) {
  fields("monsterBullet", monsterBullet);
  fields("monsterToxin", monsterToxin);
  fields("monsterToxin_PW", monsterToxin_PW);
  fields("breakAbleItem", breakAbleItem);
  fields("monsterSpawnEffect", monsterSpawnEffect);
  fields("groupMoveObj", groupMoveObj);
  fields("monsterPoint", monsterPoint);
  fields("bossPoint", bossPoint);
  fields("itmePoint", itmePoint);
  fields("message_HurtValuePoint", message_HurtValuePoint);
  fields("monsterBulletPoint", monsterBulletPoint);
  fields("monsterToxinPoint", monsterToxinPoint);
  fields("MonsterToxin_PWPoint", MonsterToxin_PWPoint);
  fields("breakAbleItemPoint", breakAbleItemPoint);
  fields("monsterSpawnEffectPoint", monsterSpawnEffectPoint);
  fields("groupMovePoint", groupMovePoint);
}

void ObjectPoolController::OnInit() {
  InitMonsters();
  InitItems();
  InitMessage_HurtValue();
  InitBosses();
  groupMovePool = std::make_unique<GObjPool<GroupMove>>(*groupMovePoint, *groupMoveObj, kPremadeCarriers);
}

void ObjectPoolController::InitMonsters() {
  for (const SingleMonsterConfig& kind : ConfigController::Instance()->monsterConfig->WaveConfigList) {
    // Each kind needs a parent of its own: the pool takes its prototype to be the first child, and
    // CleanPool destroys all the children after it. Nothing else may be put below this node before
    // the pool is built.
    Node& parent =
        Node::Create(fmt::format("{}{}parent", kind.ID, kind.monster->node().name), monsterPoint.Get());
    SortGroup& group = parent.Add<SortGroup>();
    group.sortingLayer = SortingLayer::Named(GameEffObj::GetLayerString(GameSortLayerType::Character));
    group.SetHoldsTogether(false);  // so that the crowds of all kinds mingle

    // The pool starts empty, and GetObj clones the prototype on demand. SetData runs on the
    // prototype afterwards, so the copies are made from one that already has its data; a count
    // above 0 here would make copies before that.
    GObjPool_Monster& pool = monsterPool.try_emplace(kind.ID, parent, *kind.monster, 0).first->second;
    pool.GetPrototype()->SetData(kind.ID);
  }
}

void ObjectPoolController::InitItems() {
  for (const SingleItem& kind : ConfigController::Instance()->itemConfig->itemList) {
    // Kinds without premade copies still need their empty stack, because GetItem and RecycleItem
    // look it up with `at`.
    itemPool.try_emplace(kind.id);
    // The id test sits in the loop condition, so the loop ends at once for any kind but the orb.
    for (int i = 0; kind.id == kOrbId && i < kPremadeOrbs; ++i) {
      ItemBase& orb = Clone(*kind.item, itmePoint.Get());
      // Must come before RecycleItem, which picks the stack by this id.
      orb.id = kind.id;
      RecycleItem(orb);
    }
  }
}

void ObjectPoolController::InitMessage_HurtValue() {
  for (int i = 0; i < kPremadeLabels; ++i) {
    message_HurtValuePool.Recycle(LabelTemplate().Clone(message_HurtValuePoint.Get()));
  }

  // One of each kind, so that the first in battle has nothing left to prepare.
  constexpr Color kRed{1, 0, 0, 1};
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::Panel_Message_ShowHurtValue, 1.0f, Vec2(0),
                                            false);
  ShowFloating(1.0f, Vec2(0), kRed);
  ShowFloating("1", Vec2(0), kRed);
}

void ObjectPoolController::InitBosses() {
  for (const BossSpawnWaveType& row : ConfigController::Instance()->bossConfig->waveTypeSpawnList) {
    // A boss listed in two rows is only logged; both rows then share one stack.
    if (!bossPool.try_emplace(row.bossId).second) Log::Error("有两关生成的boss相同{}", row.bossId);
  }
}

MonsterBase* ObjectPoolController::GetBoss(int id, float) {
  if (id == 0) {
    Log::Info("从怪物池子中提取ID不能为0");
    return nullptr;
  }
  const Node& source = ConfigController::Instance()->bossConfig->bossIdDic[id]->node();
  MonsterBase* boss = bossPool[id].Get(source, *bossPoint).Get<MonsterBase>();
  // Recycle is the monster's own reset, made on handing out as GObjPool_Monster does. It does not
  // return the boss to the pool.
  boss ? boss->Recycle() : Log::Error("Boss表中存在不是MonsterBase者");
  return boss;
}

// The stack is chosen by m.id, which must still be the id that GetBoss was asked for.
void ObjectPoolController::RecycleBoss(MonsterBase& m) { bossPool[m.id].Recycle(m.node()); }

ItemBase* ObjectPoolController::GetItem(int id) {
  const Node& source = ConfigController::Instance()->GetItemConfig(id).node();
  ItemBase* item = itemPool.at(id).Get(source, *itmePoint).Get<ItemBase>();
  if (item) {
    // Set at every get, since RecycleItem relies on it to find the way back.
    item->id = id;
  } else {
    Log::Error("Item表中存在不是ItemBase者");
  }
  return item;
}

void ObjectPoolController::RecycleItem(ItemBase& e) { itemPool.at(e.id).Recycle(e.node()); }

BreakAbleItem& ObjectPoolController::GetBreakAbleItem() {
  BreakAbleItem& box = GetFromPool(breakAbleItemPool, breakAbleItem, breakAbleItemPoint);
  // Resets the box, which may have been used before.
  box.Recycle();
  return box;
}

void ObjectPoolController::RecycleBreakAbleItem(BreakAbleItem& e) { breakAbleItemPool.Recycle(e.node()); }

// Unlike the box, bullets and toxins get no reset here beyond being activated, so the caller must
// set up whatever an earlier use may have left behind.
MonsterBullet& ObjectPoolController::GetMonsterBullet() {
  return GetFromPool(monsterBulletPool, monsterBullet, monsterBulletPoint);
}

void ObjectPoolController::RecycleMonsterBullet(MonsterBullet& e) { monsterBulletPool.Recycle(e.node()); }

MonsterToxin& ObjectPoolController::GetMonsterToxin() {
  return GetFromPool(monsterToxinPool, monsterToxin, monsterToxinPoint);
}

void ObjectPoolController::RecycleMonsterToxin(MonsterToxin& e) { monsterToxinPool.Recycle(e.node()); }

MonsterToxin_PW& ObjectPoolController::GetMonsterToxin_PW() {
  return GetFromPool(MonsterToxin_PWPool, monsterToxin_PW, MonsterToxin_PWPoint);
}

void ObjectPoolController::RecycleMonsterToxin_PW(MonsterToxin_PW& e) {
  MonsterToxin_PWPool.Recycle(e.node());
}

// Gives the bare node; the caller fetches the label component from it, while the recycle takes the
// component.
Node& ObjectPoolController::GetMessage_HurtValue() {
  return message_HurtValuePool.Get(LabelTemplate(), *message_HurtValuePoint);
}

void ObjectPoolController::RecycleMessage_HurtValue(Message_HurtValue& e) {
  message_HurtValuePool.Recycle(e.node());
}

Node& ObjectPoolController::GetMonsterSpawnEffectList() {
  return monsterSpawnEffectPool.Get(*monsterSpawnEffect, *monsterSpawnEffectPoint);
}

void ObjectPoolController::RecycleMonsterSpawnEffect(Node& marker) { monsterSpawnEffectPool.Recycle(marker); }

// Since Push leaves the copies active, the stack can no longer tell by activity what it holds, and
// it searches its spares at each later Recycle. A count of 0 or less does nothing.
void ObjectPoolController::Create(const Node& spawn, int num, TemplateStack& pool, Node& point) {
  for (int i = 0; i < num; ++i) pool.Push(spawn.Clone(&point));
}
