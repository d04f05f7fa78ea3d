/*
 * Plays one run through the game's own windows and turns it into a RunResult, which can also
 * travel as JSON between processes. PlayRun keeps a fixed order: the profile first, then rank if
 * gold was given, then the start of the run, then the autopilot. Measure steps the game frame by
 * frame, Observe notes the moments as they pass, and the totals are read from the game's
 * controllers at the end. The controllers are singletons, so the functions share the state of the
 * one running game.
 */
#include "balance/run.h"

#include <fmt/core.h>

#include <iostream>

#include "battle/player/player_controller.h"
#include "battle/run/game_playing_data_controller.h"
#include "battle/run/level_controller.h"
#include "battle/run/wave_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/backpack_controller.h"
#include "data/config/config_controller.h"
#include "data/config/rank_config.h"
#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "monsters/monster_base.h"
#include "playtest/session/lookups.h"
#include "playtest/session/session.h"
#include "screens/run/panel_buff_choose.h"
#include "screens/run/panel_fail.h"
#include "screens/run/panel_finish_victory.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kLastMinute = 60;
constexpr double kMostBossSeconds = 600;  // a fight that lasts longer counts as stalled
constexpr double kMostCardSeconds = 60;   // of real time in the card window, for the one who stands still
// Bounds the buying loop in case neither gold nor rank ends it.
constexpr int kMostPurchases = 1000;
constexpr double kTraceSeconds = 5;

GameData& Profile() { return GameSaveController::Instance()->GData(); }

void TapAt(Session& session, std::string_view target) { session.Tap(LocateTarget(target)); }

// A profile that has reached the map, with the gold to spend. The restart saves it and reads it back in.
void PrepareProfile(Session& session, const RunPlan& plan) {
  GameData& profile = Profile();
  profile.gold = plan.gold.value_or(profile.gold);
  profile.WaveType = plan.map;
  profile.UnLockBigLevelRecord.clear();
  for (const WaveType map : EnumMembers<WaveType>()) {
    // Unlocks by enum order, up to and including the planned map.
    if (map <= plan.map) profile.UnLockBigLevelRecord.push_back(map);
  }
  profile.UnLockBigLevelAnimRecord = profile.UnLockBigLevelRecord;
  session.Restart();
}

// As a player would: on the rank tab, the gold button while the gold lasts. A press without enough gold would
// leave a toast window over the run's windows.
void BuyRanks(Session& session) {
  const int price = ConfigController::Instance()->GetRankConfig()->goldUpfgrade.needGold;
  TapAt(session, "Panel_GameMainWindow.menuItems[1]");
  session.Wait(1);
  // The gold is read afresh each time, as a tap may spend some. A tap that leaves it unchanged
  // bought nothing, and going on would only repeat that up to the limit.
  for (int purchase = 0; purchase < kMostPurchases && Profile().gold >= price; ++purchase) {
    const int gold = Profile().gold;
    TapAt(session, "Panel_RankWindow.GoldUpgradeButton");
    if (Profile().gold == gold) break;  // the highest rank
  }
  TapAt(session, "Panel_GameMainWindow.menuItems[2]");
  session.Wait(1);
}

bool BossIsAlive() {
  return std::ranges::any_of(MonsterSpawn::Instance()->AllMonsterDict,
                             [](const MonsterBase* monster) { return monster->IsBoss && !monster->isDeath; });
}

// The one who stands still still has to choose a card for the game to go on.
void TakeFirstCard(Session& session) {
  UIManager& windows = *UIManager::Instance();
  const Panel_BuffChoose* cards = windows.GetWindow<Panel_BuffChoose>();
  // Nothing to tap unless the card window is shown, unlocked and the top one.
  if (!cards || !cards->IsShown() || cards->IsLock() || windows.GetCurrentTopWindow() != cards) return;
  try {
    TapAt(session, "Panel_BuffChoose.chooseButtonList[0]");
  } catch (const PlaytestError&) {
    // Not yet on screen; the next frame tries again.
  }
}

void Trace(double seconds) {
  const PlayerController& hero = Hero();
  std::string kit;
  for (const WeaponData& weapon : BackPackController::Instance()->weapons) {
    kit += fmt::format(" {}{}", EnumName(weapon.type), weapon.level);
  }
  for (const BuffData& stat : BackPackController::Instance()->GetPlayerBuffData()) {
    kit += fmt::format(" {}{}", EnumName(stat.type), stat.level);
  }
  std::cerr << fmt::format(
      "{:5.1f} s  {:3} left  level {:2}  life {:4.0f}/{:.0f}  {:4} alive  {:5} kills {}\n", seconds,
      WaveController::Instance()->countDown, LevelController::Instance()->level, hero.nowlife, hero.maxlife,
      CountLivingMonsters(), GamePlayingDataController::Instance()->KillValue(), kit);
}

// What one frame adds to the figures of a run under way.
void Observe(RunResult& result, double now) {
  const WaveController& run = *WaveController::Instance();
  // The times are set only while still empty, so each keeps the first frame that showed the event.
  if (!result.firstLevelUp && LevelController::Instance()->level > 1) result.firstLevelUp = now;
  // Zero is left out, so monsters alive after the countdown has ended do not raise the peak.
  if (run.countDown > 0 && run.countDown <= kLastMinute) {
    // Starts from 0, so reaching the last minute gives a value even with no monster alive.
    result.lastMinutePeak = std::max(result.lastMinutePeak.value_or(0), CountLivingMonsters());
  }
  if (!result.bossCame && BossIsAlive()) result.bossCame = now;
  // The boss's death ends the run at once; its window follows a second later.
  if (result.bossCame && !result.bossFight && !run.IsInRun()) result.bossFight = now - *result.bossCame;
}

RunResult Measure(Session& session, const RunPlan& plan) {
  const UIManager& windows = *UIManager::Instance();
  const double start = Time::Now();
  // Taken before the loop, since the countdown shrinks as the run goes on.
  const int mapSeconds = WaveController::Instance()->countDown;
  double nextTrace = 0;
  double realSecondsInCards = 0;

  RunResult result{.rank = Profile().RankLevel};
  while (true) {
    if (plan.standsStill) TakeFirstCard(session);
    session.Step();
    const double now = Time::Now() - start;
    if (plan.traces && now >= nextTrace) {
      Trace(now);
      nextTrace += kTraceSeconds;
    }
    // Comes before the windows are checked, so the frame that ends the run is still counted.
    Observe(result, now);

    result.won = windows.IsWindowShown<Panel_Finish_Victory>();
    const bool lost = windows.IsWindowShown<Panel_Fail>();
    // Game time stands still at scale 0, so the limit on `now` cannot catch a run stuck there;
    // real time does instead. It starts again from 0 as soon as the game moves, so many short card
    // windows do not add up to a stall.
    realSecondsInCards = Time::Scale() > 0 ? 0 : realSecondsInCards + Time::RealDelta();
    // With 300 s on the countdown at the start, a run stalls once it passes 900 game seconds.
    result.stalled = now > mapSeconds + kMostBossSeconds || realSecondsInCards > kMostCardSeconds;
    if (result.won || lost || result.stalled) {
      result.seconds = now;
      break;
    }
  }
  if (!result.won) result.bossFight.reset();  // a hero who falls to the boss also ends the run
  const GamePlayingDataController& tallies = *GamePlayingDataController::Instance();
  // The level starts at 1: a run that ends at level 5 had 4 level-ups.
  result.levelUps = LevelController::Instance()->level - 1;
  result.gold = tallies.GoldValue();
  result.kills = tallies.KillValue();
  result.errors = session.Errors();
  return result;
}

// None becomes null rather than a missing key, since the reader asks for each key with at().
template <class T>
Json Optional(const std::optional<T>& value) {
  return value ? Rounded(*value) : Json();
}

template <class T>
std::optional<T> OptionalFrom(const Json& value) {
  return value.is_null() ? std::nullopt : std::optional<T>(value.get<T>());
}

}  // namespace

void StartRun(Session& session) {
  TapAt(session, "Panel_BattleWindow.newGameButton");
  // Waits for the run itself, since the tap alone does not prove that it began; Measure reads the
  // run's countdown soon after.
  if (!session.RunUntil([] { return WaveController::Instance()->IsInRun(); }, 10)) {
    throw PlaytestError("the run did not start");
  }
}

RunResult PlayRun(const RunPlan& plan, const std::string& assetFolder) {
  Session session({.seed = plan.seed, .assetFolder = assetFolder});
  PrepareProfile(session, plan);
  if (plan.gold) BuyRanks(session);
  StartRun(session);
  session.SetAutopilot(!plan.standsStill);
  RunResult result = Measure(session, plan);
  // Quits before the exceptions are counted, so that any raised while closing can still show up.
  session.Quit();
  if (session.Exceptions() > 0)
    throw PlaytestError("the engine caught an exception: " + session.FirstException());
  return result;
}

// The keys must match those in RunResultFrom, which reads this in the parent process.
Json ToJson(const RunResult& result) {
  return {{"rank", result.rank},
          {"won", result.won},
          {"stalled", result.stalled},
          {"seconds", Rounded(result.seconds)},
          {"firstLevelUp", Optional(result.firstLevelUp)},
          {"levelUps", result.levelUps},
          {"lastMinutePeak", Optional(result.lastMinutePeak)},
          {"bossCame", Optional(result.bossCame)},
          {"bossFight", Optional(result.bossFight)},
          {"gold", result.gold},
          {"kills", result.kills},
          {"errors", result.errors}};
}

// A missing key throws rather than leaving a default. Times come back as they were rounded for the
// JSON.
RunResult RunResultFrom(const Json& json) {
  return {.rank = json.at("rank"),
          .won = json.at("won"),
          .stalled = json.at("stalled"),
          .seconds = json.at("seconds"),
          .firstLevelUp = OptionalFrom<double>(json.at("firstLevelUp")),
          .levelUps = json.at("levelUps"),
          .lastMinutePeak = OptionalFrom<int>(json.at("lastMinutePeak")),
          .bossCame = OptionalFrom<double>(json.at("bossCame")),
          .bossFight = OptionalFrom<double>(json.at("bossFight")),
          .gold = json.at("gold"),
          .kills = json.at("kills"),
          .errors = json.at("errors")};
}
