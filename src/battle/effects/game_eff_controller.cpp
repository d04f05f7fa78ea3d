/*
 * Keeps pools of ready-made effect copies and plays them at a place or on a moving host. OnInit
 * fills one table per kind from the template lists; a Play call takes a free copy through GetFree,
 * places it and starts it, and its onRecycled callback puts it back. BurstParticleEff goes another
 * way, with one emitter per name shared by its callers. gameEffFollowDict links monsters to the
 * effects playing on them, so that ClearMonsterFollowEff can recycle those.
 */
#include "battle/effects/game_eff_controller.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/graphics/particle_emitter.h"
#include "monsters/monster_base.h"

REGISTER_COMPONENT(GameEffController);

namespace {

// How many copies are made ahead.
constexpr int kFewCopies = 3;
constexpr int kAnimatedFlameCopies = 20;
constexpr int kParticleCopies = 30;
constexpr int kHitSparkCopies = 500;

// These overloads let the templates below treat a bare Node and a component alike; for a
// component, the effect goes on the node that carries its clone.
Node& NodeOf(Node& node) { return node; }
Node& NodeOf(Component& component) { return component.node(); }
Node& CopyOf(const Node& node, Node& parent) { return node.Clone(&parent); }
template <class T>
T& CopyOf(const T& component, Node& parent) {
  return Clone(component, &parent);
}

bool Contains(std::string_view name, std::string_view part) { return name.find(part) != name.npos; }

// An inactive copy of the template under `parent`, with its effect component.
template <class Effect, class Target>
Effect& MakeCopy(const Target& source, Node& parent) {
  Target& target = CopyOf(source, parent);
  Node& copy = NodeOf(target);
  copy.SetActive(false);
  Effect& effect = copy.Add<Effect>();
  // The clone's own component or node, not the template's, so playing it leaves the template
  // alone.
  effect.target = &target;
  effect.PreInit(copy.LocalScale());
  return effect;
}

void Place(GameEffObj& effect, Vec2 pos, int second, GameSortLayerType layer) {
  effect.node().SetPosition(pos);
  // None leaves the layer as it is, and a second of 0 or less sets no timer, so something else
  // must end the effect.
  if (layer != GameSortLayerType::None) effect.SetLayer(layer);
  if (second > 0) effect.StartDelayHide(second);
}

}  // namespace

void GameEffController::Describe(Fields& fields) {
  fields("Animator_EffObjs", Animator_EffObjs);
  fields("Particle_EffObjs", Particle_EffObjs);
  fields("StaticEffObjs", StaticEffObjs);
}

void GameEffController::OnInit() {
  for (const Ref<Animator>& source : Animator_EffObjs) {
    const std::string& name = source->node().name;
    for (int i = Contains(name, "Flame") ? kAnimatedFlameCopies : kFewCopies; i > 0; --i)
      CreateAnimatorEffObj(name);
  }
  for (const Ref<ParticleEmitter>& source : Particle_EffObjs) {
    const std::string& name = source->node().name;
    for (int i = Contains(name, "shouji") ? kHitSparkCopies : kParticleCopies; i > 0; --i)
      CreateFreeParticleEffObj(name);
  }
  for (const Ref<Node>& source : StaticEffObjs) {
    for (int i = 0; i < kFewCopies; ++i) CreateStaticFreeEffObj(source->name);
  }
}

template <class Effect, class Target>
void GameEffController::CreateCopies(Table& table, const std::vector<Ref<Target>>& templates,
                                     std::string_view name) {
  // The loop does not stop at the first match: templates that share a name each add a copy, all to
  // one pool.
  for (const Ref<Target>& source : templates) {
    if (NodeOf(*source).name != name) continue;
    Effect& effect = MakeCopy<Effect>(*source, node());
    // The closure below keeps this reference, so entries of the table must stay where they are
    // while their copies live.
    EffectCopies& copies = table[std::string(name)];
    // copies.Add runs as the closure is made, so the copy is already filed as free when onRecycled
    // is set. On recycling, the index goes back to the pool and any filing under a followed
    // monster goes too; otherwise a reused copy could be recycled on behalf of its former host.
    effect.onRecycled = [this, &copies, &effect, index = copies.Add(effect)] {
      copies.Release(index);
      std::erase_if(gameEffFollowDict, [&](const Filing& filing) { return filing.effect == &effect; });
    };
  }
}

void GameEffController::CreateAnimatorEffObj(std::string_view name) {
  CreateCopies<GameEffAnimator>(Animator_EffObjDict, Animator_EffObjs, name);
}

void GameEffController::CreateFreeParticleEffObj(std::string_view name) {
  Log::Info("CreateFreeParticleEffObj:{}", name);
  CreateCopies<GameEffParticle>(Particle_EffObjDict, Particle_EffObjs, name);
}

void GameEffController::CreateStaticFreeEffObj(std::string_view name) {
  CreateCopies<GameEffTransform>(StaticEffObjDict, StaticEffObjs, name);
}

// Makes more copies only when none is free, ReCreateCount rounds at a time. The result is still
// null if no template has the name.
GameEffObj* GameEffController::GetFree(Table& table, std::string_view name,
                                       void (GameEffController::*create)(std::string_view)) {
  const auto takeFree = [&] {
    const auto copies = table.find(name);
    return copies == table.end() ? nullptr : copies->second.TakeFree();
  };
  if (GameEffObj* effect = takeFree()) return effect;
  for (int i = 0; i < ReCreateCount; ++i) (this->*create)(name);
  return takeFree();
}

GameEffAnimator* GameEffController::GetFreeAnimatorEffObj(std::string_view effName) {
  // The cast holds because CreateAnimatorEffObj puts only GameEffAnimator copies into this table;
  // the two getters below rely on the same pairing.
  return static_cast<GameEffAnimator*>(
      GetFree(Animator_EffObjDict, effName, &GameEffController::CreateAnimatorEffObj));
}

GameEffParticle* GameEffController::GetFreeParticleEffObj(std::string_view effName) {
  return static_cast<GameEffParticle*>(
      GetFree(Particle_EffObjDict, effName, &GameEffController::CreateFreeParticleEffObj));
}

GameEffTransform* GameEffController::GetStaticFreeEffObj(std::string_view effName) {
  return static_cast<GameEffTransform*>(
      GetFree(StaticEffObjDict, effName, &GameEffController::CreateStaticFreeEffObj));
}

GameEffObj* GameEffController::PlayParticleEff(std::string_view effName, Vec2 pos, int second,
                                               GameSortLayerType layer) {
  GameEffParticle* effect = GetFreeParticleEffObj(effName);
  if (!effect) return nullptr;
  // TakeFree left the copy at the origin, so it is moved before it starts to play.
  Place(*effect, pos, second, layer);
  effect->target->Play();
  return effect;
}

void GameEffController::BurstParticleEff(std::string_view effName, Vec2 pos, GameSortLayerType layer) {
  auto found = bursts.find(effName);
  // An unknown name is stored too, with a null effect, so the templates are searched just once for
  // each name.
  if (found == bursts.end()) found = bursts.emplace(effName, MakeBursts(effName)).first;
  Bursts& named = found->second;
  if (!named.effect) return;
  // Bursts of one name share an emitter, so its layer is switched only when a call asks for
  // another.
  if (named.layer != layer) {
    named.layer = layer;
    named.effect->SetLayer(layer);
  }
  named.effect->target->BurstAt(pos);
}

// Outside the pools: it is never recycled, and clearing the battle only clears its particles.
GameEffController::Bursts GameEffController::MakeBursts(std::string_view name) {
  for (const Ref<ParticleEmitter>& source : Particle_EffObjs) {
    if (source->node().name != name) continue;
    GameEffParticle& effect = MakeCopy<GameEffParticle>(*source, node());
    effect.IsUsing = true;
    effect.IsAutoRecycle = false;
    effect.node().SetActive(true);
    effect.target->BurstOnly();
    return {&effect};
  }
  return {};
}

GameEffObj* GameEffController::PlayAnimatorEff(std::string_view effName, Vec2 pos, int second,
                                               GameSortLayerType layer) {
  GameEffAnimator* effect = GetFreeAnimatorEffObj(effName);
  if (!effect) return nullptr;
  Place(*effect, pos, second, layer);
  effect->target->Play(effName);
  // With 2 seconds the timer set in Place hides the effect; with 0 there is no timer, and the end
  // of the animation is watched for instead.
  if (second <= 0) effect->StartCheckPlayAnimatorEffEnd(*effect->target, effName);
  return effect;
}

GameEffObj* GameEffController::PlayStaticEff(std::string_view effName, Vec2 pos, GameSortLayerType layer,
                                             int second) {
  GameEffObj* effect = GetStaticFreeEffObj(effName);
  if (effect) Place(*effect, pos, second, layer);
  return effect;
}

GameEffObj* GameEffController::PlayFollowParticleEff(MonsterBase& followObj, std::string_view effName,
                                                     int second, GameSortLayerType layer) {
  GameEffObj* effect = PlayParticleEff(effName, {0, 0}, second, layer);
  if (!effect) return nullptr;
  effect->SetFollow(followObj);
  // Filed so that ClearMonsterFollowEff can find the effect by its monster; the Node overload
  // below files nothing.
  AddMonsterFollowDict(followObj, *effect);
  return effect;
}

GameEffObj* GameEffController::PlayFollowParticleEff(Node& followObj, std::string_view effName, int second,
                                                     GameSortLayerType layer) {
  GameEffObj* effect = PlayParticleEff(effName, {0, 0}, second, layer);
  if (effect) effect->SetFollow(followObj);
  return effect;
}

GameEffObj* GameEffController::PlayFollowAnimatorEff(Node& followObj, std::string_view effName,
                                                     GameSortLayerType layer) {
  GameEffObj* effect = PlayAnimatorEff(effName, {0, 0}, 0, layer);
  if (!effect) return nullptr;
  effect->SetFollow(followObj);
  effect->node().SetRight(followObj.Right());
  return effect;
}

void GameEffController::AddMonsterFollowDict(const MonsterBase& monster, GameEffObj& obj) {
  gameEffFollowDict.push_back({monster.soleID, &obj});
}

// Backwards, because each effect takes its own filing out as it is recycled.
void GameEffController::ClearMonsterFollowEff(const MonsterBase& monster) {
  // With three filings of one monster, recycling number 2 leaves 0 and 1 in place; going forwards,
  // number 1 would slide to 0 and be skipped.
  for (size_t i = gameEffFollowDict.size(); i-- > 0;) {
    if (gameEffFollowDict[i].soleID == monster.soleID) gameEffFollowDict[i].effect->Recycle();
  }
}

void GameEffController::ForceRecycle() {
  for (const auto& [name, named] : bursts) {
    if (named.effect) named.effect->target->Clear();
  }
  for (const Table* table : {&Animator_EffObjDict, &Particle_EffObjDict, &StaticEffObjDict}) {
    // The onRecycled callback changes the free queue and the filings, not the list of copies or
    // the table, so both loops stay valid.
    for (const auto& [name, copies] : *table) {
      for (const Ref<GameEffObj>& effect : copies.All()) {
        if (effect && effect->IsAutoRecycle) effect->Recycle();
      }
    }
  }
}
