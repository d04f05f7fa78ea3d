/*
 * Takes one snapshot of how much the running game holds: scene nodes, hub listeners, live tweens,
 * running routines and timers, and memory. Take asks the engine's global services for each figure
 * and HubListeners for the one that has to be added up.
 */
#include "playtest/stress/census.h"

#include "engine/devices/devices.h"
#include "engine/devices/system_info.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/timer.h"
#include "engine/time/tween_player.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_response.h"

namespace {

// Adds the counts of the events named here and of the shared dispatcher, so an event new to a hub
// stays uncounted until it joins this sum. One listener lost and another gained cancel out.
int HubListeners() {
  const GameResponse& game = GameResponse::Get();
  const GameUIResponse& ui = GameUIResponse::Get();
  const size_t count = game.OnLevelStart.Count() + game.OnLevelEnd.Count() + game.OnLoadMap.Count() +
                       game.OnSetPlayerMoveEnable.Count() + game.OnUpdateFixedBoardInfo.Count() +
                       game.OnFixedBoardFly.Count() + game.OnRedPointStateChange.Count() +
                       game.AllObjectRecycle_OnlyEx.Count() + game.AllObjectRecycle.Count() +
                       game.Item_Goods_GatherMove.Count() + game.Monster_SetDeath.Count() +
                       game.OnMonsterDeath.Count() + ui.OnPlayerBeginMove.Count() + ui.OnPlayerMove.Count() +
                       ui.OnPlayerEndMove.Count() + EventDispatcher::Instance()->ec.ListenerCount();
  return static_cast<int>(count);
}

}  // namespace

Census Census::Take() {
  const SystemInfo& process = *TheDevices().system;
  // Designated initializers must follow the order in which Census declares its fields.
  return {.nodes = TheScene().NodeCount(),
          .listeners = HubListeners(),
          .tweens = TheTweenPlayer().LiveCount(),
          .routines = TheRoutineScheduler().RunningCount(),
          .timers = TheTimers().RunningCount(),
          .heapBytes = process.Heap().used,
          .residentBytes = process.ResidentBytes()};
}
