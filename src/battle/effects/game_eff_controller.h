#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/effects/effect_copies.h"
#include "framework/core/scene_singleton.h"

class MonsterBase;

// Plays the battle's effects by name, from pools made at the start. A play answers the copy that it uses,
// or null for an unknown name, and takes it back after `second` seconds when that is above 0.
class GameEffController : public SceneSingleton<GameEffController> {
 public:
  static constexpr int ReCreateCount = 5;  // copies added when all of a name's are busy

  void Describe(Fields& fields) override;

  GameEffObj* PlayParticleEff(std::string_view effName, Vec2 pos, int second, GameSortLayerType layer);
  // Throws out one burst of a particle effect that ends by itself, such as a hit spark, at `pos`. All
  // bursts of a name fly from one copy that stays in play, so a crowd's hundreds a second cost no copy,
  // timer or drawable each. An unknown name shows nothing.
  void BurstParticleEff(std::string_view effName, Vec2 pos, GameSortLayerType layer);
  // Ends with the monster's death.
  GameEffObj* PlayFollowParticleEff(MonsterBase& followObj, std::string_view effName, int second,
                                    GameSortLayerType layer);
  // Ends when the node leaves play.
  GameEffObj* PlayFollowParticleEff(Node& followObj, std::string_view effName, int second,
                                    GameSortLayerType layer);
  // Plays the state of the effect's name; without seconds, to its end.
  GameEffObj* PlayAnimatorEff(std::string_view effName, Vec2 pos, int second, GameSortLayerType layer);
  GameEffObj* PlayFollowAnimatorEff(Node& followObj, std::string_view effName, GameSortLayerType layer);
  GameEffObj* PlayStaticEff(std::string_view effName, Vec2 pos, GameSortLayerType layer, int second);

  void ClearMonsterFollowEff(const MonsterBase& monster);
  void ForceRecycle();

  using Table = std::map<std::string, EffectCopies, std::less<>>;
  Table Animator_EffObjDict;
  Table Particle_EffObjDict;
  Table StaticEffObjDict;

 protected:
  void OnInit() override;

 private:
  struct Filing {
    int soleID;
    GameEffObj* effect;
  };
  struct Bursts {
    Ref<GameEffParticle> effect;  // null for an unknown name
    GameSortLayerType layer = GameSortLayerType::None;
  };

  GameEffAnimator* GetFreeAnimatorEffObj(std::string_view effName);
  GameEffParticle* GetFreeParticleEffObj(std::string_view effName);
  GameEffTransform* GetStaticFreeEffObj(std::string_view effName);
  void CreateAnimatorEffObj(std::string_view name);
  void CreateFreeParticleEffObj(std::string_view name);
  void CreateStaticFreeEffObj(std::string_view name);
  void AddMonsterFollowDict(const MonsterBase& monster, GameEffObj& obj);
  Bursts MakeBursts(std::string_view name);

  GameEffObj* GetFree(Table& table, std::string_view name,
                      void (GameEffController::*create)(std::string_view));
  template <class Effect, class Target>
  void CreateCopies(Table& table, const std::vector<Ref<Target>>& templates, std::string_view name);

  std::vector<Ref<Animator>> Animator_EffObjs;
  std::vector<Ref<ParticleEmitter>> Particle_EffObjs;
  std::vector<Ref<Node>> StaticEffObjs;
  std::vector<Filing> gameEffFollowDict;  // the effects that are playing on monsters
  std::map<std::string, Bursts, std::less<>> bursts;
};
