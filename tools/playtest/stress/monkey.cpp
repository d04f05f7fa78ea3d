/*
 * Plays a session at random, one frame at a time, and throws as soon as the game breaks a rule.
 * Play starts a weighted random move whenever one is due, then Advance carries on the moves that
 * last, steps the session and checks the result. A move that lasts keeps its end in a member,
 * which ContinueMoves acts on when the frame comes and LetGo clears early before a way home. The
 * choices all draw from one generator, so adding, dropping or reordering a draw changes what a
 * seed plays from there on.
 */
#include "playtest/stress/monkey.h"

#include <fmt/core.h>

#include "battle/run/game_playing_data_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "monsters/monster_base.h"
#include "playtest/session/cheats.h"
#include "playtest/session/session.h"
#include "playtest/stress/reach.h"
#include "ui/ui_manager.h"

namespace {

// The windows that stop the game's clock while they are up.
constexpr std::string_view kPausingWindows[] = {"Panel_Pause", "Panel_Finish", "Panel_Finish_Victory",
                                                "Panel_Fail",  "Panel_Magnet", "Panel_BuffChoose"};

constexpr Key kKeys[] = {Key::W, Key::A, Key::S, Key::D, Key::Escape};

// Seconds of game time.
constexpr double kMostFrozenSeconds = 3;  // longer than any scripted ad
constexpr double kMostLoadingSeconds = 20;
constexpr double kMostSecondsHome = 90;  // the boss's death and an interstitial included
constexpr double kSecondsBetweenStepsHome = 0.5;
constexpr double kLeastSecondsAway = 120;  // between visits home in the middle of a play
constexpr double kMostSecondsAway = 400;
constexpr size_t kRecentMoves = 60;

// As the playtest tool writes points: pixels from the top left.
std::string Pixels(Vec2 point) {
  // Points here count y from the bottom, so it is flipped: on a screen 1000 high, y 900 is written
  // as 100.
  return fmt::format("{} {}", std::lround(point.x), std::lround(ScreenSize().y - point.y));
}

}  // namespace

Monkey::Monkey(Session& session, uint64_t seed) : session(session), random(seed) {}

double Monkey::Between(double low, double high) {
  // The shift keeps the top 53 bits, as many as a double holds exactly, and the factor 2^-53
  // brings them to at least 0 and below 1.
  return low + (high - low) * static_cast<double>(random() >> 11) * 0x1p-53;
}

// Gives 0 to count - 1. The count must be above zero, since the remainder of a division by zero is
// undefined.
int Monkey::Below(int count) { return static_cast<int>(random() % static_cast<uint64_t>(count)); }

Vec2 Monkey::SomePoint() {
  // The braces fix the order of the two draws, x before y, which keeps a seed repeatable.
  return {static_cast<float>(Between(0, ScreenSize().x)), static_cast<float>(Between(0, ScreenSize().y))};
}

void Monkey::Play(double seconds) {
  // Frames spent in GoHome count towards this end as well, but the last way home comes after the
  // loop and may run past it.
  const int64_t end = frame + FramesIn(seconds);
  int64_t nextVisitHome = frame + FramesIn(Between(kLeastSecondsAway, kMostSecondsAway));
  while (frame < end) {
    if (frame >= nextVisitHome) {
      GoHome();
      // Drawn anew from the frame of arrival, so the time away does not include the way home.
      nextVisitHome = frame + FramesIn(Between(kLeastSecondsAway, kMostSecondsAway));
    }
    if (frame >= nextMoveFrame) MakeMove();
    Advance();
  }
  GoHome();
}

void Monkey::MakeMove() {
  struct Choice {
    int weight;
    void (Monkey::*move)();
  };
  static constexpr Choice kChoices[] = {
      {30, &Monkey::TapSomeButton}, {14, &Monkey::TapAnywhere},     {5, &Monkey::DoubleTap},
      {6, &Monkey::AskForARun},     {8, &Monkey::StartDrag},        {12, &Monkey::Steer},
      {6, &Monkey::PressKey},       {2, &Monkey::LeaveForAWhile},   {3, &Monkey::JumpTheCalendar},
      {4, &Monkey::ChangeAds},      {5, &Monkey::LetAutopilotPlay}, {3, &Monkey::TakeShortCut},
      {8, &Monkey::Wait},
  };
  int total = 0;
  for (const Choice& choice : kChoices) total += choice.weight;
  // The weights add up to 106, so the pick is 0 to 105. A pick of 50 loses 30, 14 and 5, and the 1
  // that is left is below the 6 of AskForARun. The pick stays below the total, which keeps the
  // walk within the table.
  int pick = Below(total);
  const Choice* choice = kChoices;
  while (pick >= choice->weight) pick -= choice++->weight;
  (this->*choice->move)();
  nextMoveFrame = frame + FramesIn(Between(0.05, 1.2));
}

void Monkey::TapSomeButton() {
  const std::vector<Vec2> buttons = TappableButtons();
  // Below cannot choose from an empty list, so a screen without a reachable button gets a blind
  // tap.
  if (buttons.empty()) return TapAnywhere();
  const Vec2 point = buttons[Below(static_cast<int>(buttons.size()))];
  session.hands.Tap(point);
  Note("tap " + Pixels(point) + " # a button");
}

// A monkey with a taste for battle, or it would spend most of its time in the shop.
void Monkey::AskForARun() {
  // Off the battle tab, or on a map that is still locked, New is not there.
  const std::string_view choices[] = {Below(2) ? "Panel_BattleWindow.continueGameButton" : "",
                                      "Panel_BattleWindow.newGameButton", "Panel_BattleWindow.leftBtn",
                                      "Panel_GameMainWindow.menuItems[2]"};
  // The first target that a tap reaches is taken. Half the time the continue button is left out,
  // so that a new run has its turn even when an old one could go on. With nothing in reach, no
  // move is made or noted.
  for (const std::string_view target : choices) {
    if (const std::optional<Vec2> point = target.empty() ? std::nullopt : TappablePoint(target)) {
      session.hands.Tap(*point);
      return Note(fmt::format("tap {}", target));
    }
  }
}

void Monkey::TapAnywhere() {
  const Vec2 point = SomePoint();
  session.hands.Tap(point);
  Note("tap " + Pixels(point));
}

// Two taps in four frames.
void Monkey::DoubleTap() {
  const Vec2 point = SomePoint();
  session.hands.Tap(point);
  session.hands.Tap(point);
  Note(fmt::format("tap {} # twice", Pixels(point)));
}

void Monkey::StartDrag() {
  if (drag) return;
  // Lasts 2 to 41 frames. Nothing is touched yet: ContinueMoves puts the finger down in the
  // Advance that follows.
  drag = Drag{.from = SomePoint(), .to = SomePoint(), .frames = 2 + Below(40)};
  Note(fmt::format("drag {} to {} in {} frames", Pixels(drag->from), Pixels(drag->to), drag->frames));
}

void Monkey::Steer() {
  // One time in four the stick is let go at once; otherwise it is held in one direction for 0.2 to
  // 8 seconds, and a later Steer replaces both direction and end.
  if (Below(4) == 0) {
    session.hands.Steer({0, 0});
    stickUntil.reset();
    return Note("stick 0 0");
  }
  const double angle = Between(0, 2 * std::numbers::pi);
  const Vec2 direction(std::cos(angle), std::sin(angle));
  session.hands.Steer(direction);
  stickUntil = frame + FramesIn(Between(0.2, 8));
  Note(fmt::format("stick {:.2f} {:.2f}", direction.x, direction.y));
}

void Monkey::PressKey() {
  const Key key = kKeys[Below(std::size(kKeys))];
  // A key already down is left alone, so each key has at most one entry and one release.
  if (std::ranges::find(keysHeld, key, &std::pair<Key, int64_t>::first) != keysHeld.end()) return;
  session.hands.SetKey(key, true);
  // The extra 1 makes the game step at least once with the key down, even when the drawn time
  // comes to no frames.
  keysHeld.emplace_back(key, frame + 1 + FramesIn(Between(0, 3)));
  Note(fmt::format("key {} down", EnumName(key)));
}

void Monkey::LeaveForAWhile() {
  if (backgroundUntil) return;
  // A third of the absences are long, from a minute to three hours. One of 3600 s takes 20 s of
  // frames, and the other 3580 s are added to the calendar.
  const double seconds = Below(3) == 0 ? Between(60, 3 * 3600) : Between(0.1, 10);
  session.SetInBackground(true);
  backgroundUntil = frame + FramesIn(std::min(seconds, 20.0));
  // A long absence goes by on the calendar, not in frames, which would be spent doing nothing.
  if (seconds > 20) session.MoveCalendar(std::llround(seconds - 20));
  Note(fmt::format("background # for {:.0f} s", seconds));
}

void Monkey::JumpTheCalendar() {
  // Some jumps go back in time, so the game also meets a clock that is earlier than what it last
  // saw.
  static constexpr int64_t kJumps[] = {-86400 * 3, -3600, -60, 59, 600, 3600, 5 * 3600, 86400, 86400 * 40};
  const int64_t jump = kJumps[Below(std::size(kJumps))];
  session.MoveCalendar(jump);
  Note(fmt::format("clock {}", jump));
}

void Monkey::ChangeAds() {
  const std::vector<AdBehaviour> behaviours = EnumMembers<AdBehaviour>();
  const AdBehaviour behaviour = behaviours[Below(static_cast<int>(behaviours.size()))];
  session.ads = behaviour;
  Note(fmt::format("ads {}", EnumName(behaviour)));
}

void Monkey::LetAutopilotPlay() {
  session.SetAutopilot(true);
  // Choosing this again while the autopilot is on sets a new end, which may be earlier than the
  // old one.
  autopilotUntil = frame + FramesIn(Between(5, 150));
  Note("autopilot on");
}

// What a patient or a skilled player would reach: level-ups, defeats, the boss and victories.
void Monkey::TakeShortCut() {
  if (!IsInRun()) return;
  // Without a living boss the call returns false, and one of the five other short cuts is taken
  // instead.
  if (Below(2) == 0 && WearDownTheBoss()) return Note("# the boss is worn down to its last point of life");
  switch (Below(5)) {
    case 0:
      HurtHero(static_cast<float>(Between(10, 200)));
      return Note("hurt # some");
    case 1:
      GiveExperience(static_cast<float>(Between(10, 300)));
      return Note("xp # some");
    case 2: {
      const std::vector<WeaponType> kinds = EnumMembers<WeaponType>();
      const WeaponType kind = kinds[Below(static_cast<int>(kinds.size()))];
      const int level = Below(6);
      try {
        GiveWeapon(kind, level);
      } catch (const PlaytestError&) {
        return;  // one that cannot be carried, or no room
      }
      return Note(fmt::format("give {} {}", EnumName(kind), level));
    }
    case 3:
      // Until the next way home, so that the autopilot can see a boss through.
      SetGodMode(true);
      return Note("god on");
    default:
      const int seconds = Below(30);
      SetCountDown(seconds);
      return Note(fmt::format("time {}", seconds));
  }
}

bool Monkey::WearDownTheBoss() {
  for (MonsterBase* monster : MonsterSpawn::Instance()->AllMonsterDict) {
    if (!monster->IsBoss || monster->isDeath) continue;
    // The minimum never heals a boss that is already below 1, and the boss is left alive so that
    // the finishing blow comes from play.
    monster->blood = std::min(monster->blood, 1.0f);
    return true;
  }
  return false;
}

void Monkey::Advance() {
  // Input goes in before the step so that this frame's game sees it. The frame is counted before
  // Check, so a fault carries the number of frames completed.
  ContinueMoves();
  session.Step();
  ++frame;
  Check();
}

void Monkey::ContinueMoves() {
  if (drag) {
    // A drag of 2 frames sends three touches: down at the start, moved at the halfway point and up
    // at the end. The comparison below uses the count before it is raised, so the drag is dropped
    // only after the finger is up.
    const float along = static_cast<float>(drag->done) / static_cast<float>(drag->frames);
    const Vec2 point = drag->from + (drag->to - drag->from) * along;
    using Kind = InputEvent::Kind;
    session.hands.Touch(drag->done == 0             ? Kind::FingerDown
                        : drag->done < drag->frames ? Kind::FingerMoved
                                                    : Kind::FingerUp,
                        point);
    if (drag->done++ == drag->frames) drag.reset();
  }
  std::erase_if(keysHeld, [&](const std::pair<Key, int64_t>& held) {
    if (held.second > frame) return false;
    session.hands.SetKey(held.first, false);
    return true;
  });
  if (stickUntil && *stickUntil <= frame) {
    session.hands.Steer({0, 0});
    stickUntil.reset();
  }
  if (autopilotUntil && *autopilotUntil <= frame) {
    session.SetAutopilot(false);
    autopilotUntil.reset();
    Note("autopilot off");
  }
  if (backgroundUntil && *backgroundUntil <= frame) {
    session.SetInBackground(false);
    backgroundUntil.reset();
    Note("foreground");
  }
}

void Monkey::Check() {
  if (session.Exceptions() > 0) Fault("the engine caught an exception: " + session.FirstException());

  const GameSaveController& save = *GameSaveController::Instance();
  if (save.Gold() < 0 || save.Power() < 0)
    Fault(fmt::format("gold {} and energy {}", save.Gold(), save.Power()));
  if (const int runGold = GamePlayingDataController::Instance()->GoldValue(); runGold < 0)
    Fault(fmt::format("the run's gold is {}", runGold));

  for (const KX_AWindow* window : UIManager::Instance()->GetAllShownWindows())
    windowsSeen.emplace(window->ClassName());
  // Counts the change from no run to a run, not the frames spent in one.
  if (IsInRun() && !wasInRun) ++runsStarted;
  wasInRun = IsInRun();

  // A scale of zero is accepted in the background, behind a pausing window or during an ad.
  // Otherwise the frames are counted, and a single frame that is not frozen starts the count
  // again.
  const bool isFrozen = Time::Scale() == 0 && !TheWorld().IsInBackground() && !IsHeldByAPausingWindow();
  frozenFrames = isFrozen ? frozenFrames + 1 : 0;
  if (frozenFrames > FramesIn(kMostFrozenSeconds)) Fault("time stands still, and no window says why");

  loadingFrames = IsLoading() || IsShown("Panel_Loading") ? loadingFrames + 1 : 0;
  if (loadingFrames > FramesIn(kMostLoadingSeconds)) Fault("the loading screen stays");
}

bool Monkey::IsHeldByAPausingWindow() const {
  for (const std::string_view name : kPausingWindows) {
    if (IsShown(name)) return true;
  }
  // An ad is found by its node in the scene, not among the UI manager's windows.
  return IsAnAdUp();
}

// Only taps on the way out, and whatever the game does meanwhile.
void Monkey::GoHome() {
  // Moves under way would disturb the taps home, and none is started here because only Play calls
  // MakeMove.
  LetGo();
  Note("# home");
  const int64_t giveUp = frame + FramesIn(kMostSecondsHome);
  while (!IsAtMenu()) {
    // Tested before each step, so a game that never offers a step still ends in a fault instead of
    // an endless loop.
    if (frame >= giveUp) Fault("the menu cannot be reached");
    if (const auto step = NextStepHome()) {
      session.hands.Tap(step->second);
      Note(fmt::format("tap {}", step->first));
    }
    for (int64_t until = frame + FramesIn(kSecondsBetweenStepsHome); frame < until;) Advance();
  }
}

void Monkey::LetGo() {
  SetGodMode(false);
  session.SetAutopilot(false);
  autopilotUntil.reset();
  session.hands.Steer({0, 0});
  stickUntil.reset();
  for (const auto& [key, release] : keysHeld) session.hands.SetKey(key, false);
  keysHeld.clear();
  // Play follows each new move with Advance, so a drag still pending here has its finger down
  // already and needs the release.
  if (drag) session.hands.Touch(InputEvent::Kind::FingerUp, drag->to);
  drag.reset();
  if (backgroundUntil) session.SetInBackground(false);
  backgroundUntil.reset();
}

void Monkey::Note(std::string move) {
  // Counts every note, including those for endings such as "foreground", while the list below
  // keeps only the latest 60.
  ++moves;
  recentMoves.push_back(fmt::format("{:>7} {}", frame, move));
  if (recentMoves.size() > kRecentMoves) recentMoves.pop_front();
}

std::string Monkey::RecentMoves() const {
  std::string lines;
  for (const std::string& move : recentMoves) lines += move + '\n';
  return lines;
}

void Monkey::Fault(const std::string& what) const {
  throw MonkeyFault(
      fmt::format("frame {}: {}; windows: {}; time scale {}", frame, what, ShownWindows(), Time::Scale()));
}
