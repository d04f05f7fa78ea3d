/*
 * Turns one line of text into a call on the session and a JSON answer. RunCommand splits the line
 * into words, Dispatch finds the command in a table and checks it, and the handler takes its own
 * arguments and may add members to the answer. Failures travel as exceptions up to RunCommand,
 * which makes them the error text.
 */
#include "playtest/script/interpreter.h"

#include <fmt/core.h>

#include "playtest/script/condition.h"
#include "playtest/script/state.h"
#include "playtest/script/words.h"
#include "playtest/session/cheats.h"
#include "playtest/session/frame_costs.h"
#include "playtest/session/lookups.h"
#include "playtest/session/session.h"
#include "ui/ui_manager.h"

namespace {

constexpr double kDefaultPatienceSeconds = 30;
constexpr int kMostSeconds = 1'000'000;
constexpr int kMostMonsters = 100'000;
constexpr double kMostAmount = 1e12;

// One command at work: what it reads, and what it adds to the answer.
struct Call {
  // All references, so passing a Call by value still leaves every handler taking from the same
  // words and writing to the same answer.
  Session& session;
  Words& words;
  Json& answer;
};

void Wait(Call call) { call.session.Wait(call.words.TakeNumber(0, kMostSeconds)); }

// Merges the state beside "ok" instead of nesting it.
void State(Call call) { call.answer.update(StateOf(call.session)); }

void Await(Call call, double seconds) {
  const Condition condition(call.words);
  // Reads only the member that the condition names, since this runs again at each check.
  const auto subject = [&] { return StateMember(call.session, condition.Subject()); };
  if (!call.session.RunUntil([&] { return condition.HoldsFor(subject()); }, seconds)) {
    // Reads the subject afresh, so the complaint shows the value after the wait and not the one at
    // its start.
    throw PlaytestError(condition.Complaint(subject()));
  }
}

// An until with no patience.
void Expect(Call call) { Await(call, 0); }

void Until(Call call) {
  constexpr size_t kConditionWords = 3;
  // A number at the end is patience only when more than three words are left: until level >= 2 60
  // waits up to 60 seconds, while in until level >= 2 the 2 is the value.
  const auto seconds = call.words.Left() > kConditionWords ? call.words.TakeLastNumber() : std::nullopt;
  Await(call, std::clamp<double>(seconds.value_or(kDefaultPatienceSeconds), 0, kMostSeconds));
}

void Tap(Call call) {
  // A single word names a target; otherwise two coordinates are read.
  if (call.words.Left() == 1) return call.session.Tap(LocateTarget(call.words.Take()));
  const double x = call.words.TakeNumber(0, ScreenSize().x);
  const double y = call.words.TakeNumber(0, ScreenSize().y);
  // Commands measure y from the top and the session from the bottom: on a screen 960 high, 100
  // becomes 860.
  call.session.Tap({x, ScreenSize().y - y});
}

void Stick(Call call) {
  const double x = call.words.TakeNumber(-kMostAmount, kMostAmount);
  const double y = call.words.TakeNumber(-kMostAmount, kMostAmount);
  call.session.hands.Steer({x, y});
}

void PressKey(Call call) {
  const Key key = call.words.TakeMember<Key>();
  call.session.hands.SetKey(key, call.words.TakeEither("down", "up"));
}

void SwitchAutopilot(Call call) { call.session.SetAutopilot(call.words.TakeEither("on", "off")); }

void Ads(Call call) { call.session.ads = call.words.TakeMember<AdBehaviour>(); }

void MoveClock(Call call) {
  call.session.MoveCalendar(std::llround(call.words.TakeNumber(-kMostAmount, kMostAmount)));
}

void Look(Call call) {
  std::string target = call.words.Take();
  // Checked before lookedAt changes, so a failed look keeps the earlier target.
  if (!FindTarget(target)) throw PlaytestError(target + " was not found");
  call.session.lookedAt = std::move(target);
  // Must follow the assignment, because the member reads lookedAt. The target stays set, and later
  // state commands report it too.
  call.answer["look"] = StateMember(call.session, "look");
}

void Labels(Call call) { call.answer["labels"] = LabelsOnScreen(); }

// Takes the rest of the line, so a path may contain spaces.
void Shot(Call call) { call.session.SaveShot(Unquoted(call.words.TakeRest())); }

void Perf(Call call) {
  const FrameCosts costs = FrameCosts::Measure(call.session, call.words.TakeNumber(0, kMostSeconds));
  call.answer.update({{"meanMs", Rounded(costs.meanMs)},
                      {"p99Ms", Rounded(costs.p99Ms)},
                      {"maxMs", Rounded(costs.maxMs)},
                      {"cpuMeanMs", Rounded(costs.cpuMeanMs)},
                      {"cpuP99Ms", Rounded(costs.cpuP99Ms)},
                      {"cpuMaxMs", Rounded(costs.cpuMaxMs)},
                      {"drawCalls", costs.drawCalls},
                      {"allocationsPerFrame", Rounded(costs.allocationsPerFrame)},
                      {"meanMonsters", Rounded(costs.meanMonsters)}});
}

void Show(Call call) {
  const std::string name = call.words.Take();
  if (!UIManager::Instance()->ShowWindowNamed(name)) throw PlaytestError("there is no window " + name);
}

void Give(Call call) {
  const auto kind = call.words.TakeMember<WeaponType>();
  GiveWeapon(kind, call.words.TakeInteger(INT_MIN, INT_MAX));
}

void Spawn(Call call) {
  const int id = call.words.TakeInteger(0, INT_MAX);
  const int count = call.words.TakeInteger(0, kMostMonsters);
  // The third number is optional; without it the choice is left to SpawnMonsters.
  if (call.words.Left() == 0) return SpawnMonsters(id, count);
  SpawnMonsters(id, count, call.words.TakeNumber(0, kMostAmount));
}

struct Command {
  std::string_view name;
  // An upper limit only. Too few arguments are for the handler to notice as it takes its words.
  size_t mostArguments;
  void (*run)(Call);
};

// For commands that take free text, whose number of words has no limit.
constexpr size_t kAny = SIZE_MAX;

// Lambdas in this table must capture nothing, or they would not convert to the plain function
// pointer.
constexpr Command kCommands[] = {
    {"wait", 1, Wait},
    {"state", 0, State},
    {"expect", kAny, Expect},
    {"until", kAny, Until},
    {"tap", 2, Tap},
    {"stick", 2, Stick},
    {"key", 2, PressKey},
    {"autopilot", 1, SwitchAutopilot},
    {"ads", 1, Ads},
    {"clock", 1, MoveClock},
    {"background", 0, [](Call call) { call.session.SetInBackground(true); }},
    {"foreground", 0, [](Call call) { call.session.SetInBackground(false); }},
    {"restart", 0, [](Call call) { call.session.Restart(); }},
    {"look", 1, Look},
    {"labels", 0, Labels},
    {"shot", kAny, Shot},
    {"perf", 1, Perf},
    {"show", 1, Show},
    {"give", 2, Give},
    {"xp", 1, [](Call call) { GiveExperience(call.words.TakeNumber(0, kMostAmount)); }},
    {"hurt", 1, [](Call call) { HurtHero(call.words.TakeNumber(0, kMostAmount)); }},
    {"time", 1, [](Call call) { SetCountDown(call.words.TakeInteger(0, kMostSeconds)); }},
    {"god", 1, [](Call call) { SetGodMode(call.words.TakeEither("on", "off")); }},
    {"spawn", 3, Spawn},
};

void Dispatch(Call call) {
  // The name is taken first, so that Left then counts just the arguments.
  const std::string name = call.words.Take();
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw PlaytestError("unknown command '" + name + "'");
  if (call.words.Left() > command->mostArguments) throw PlaytestError("too many arguments for " + name);
  // Handlers reach into the game's singletons, so none may run once the world is gone.
  if (!World::Exists()) throw PlaytestError("the game has ended");
  command->run(call);
}

}  // namespace

std::optional<Json> RunCommand(Session& session, std::string_view line) {
  Words words(line);
  if (words.Left() == 0) return std::nullopt;
  Json answer = {{"ok", true}};
  try {
    Dispatch({session, words, answer});
  } catch (const std::exception& error) {
    // Replaces the whole answer, so members added before the failure are dropped. What the command
    // already did to the game stays done.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return std::optional<Json>(std::in_place, std::move(answer));
}
