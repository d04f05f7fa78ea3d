#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/devices/input_device.h"

class Session;

// What the monkey saw go wrong, with the moves that led there.
class MonkeyFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A player who knows nothing of the game: taps anywhere and on any button, double taps, drags, the stick,
// the keys, leaving the application and coming back, jumps of the calendar and every outcome of an ad,
// over the menu and the runs. Now and then, and at the end, it goes back to the menu as a player would.
// It checks every frame that nothing failed, that gold and energy are never negative and that time only
// stands still behind a window that pauses the game. The same seed makes the same moves.
class Monkey {
 public:
  Monkey(Session& session, uint64_t seed);

  // That many seconds of unscaled time, the ways home included. Throws a MonkeyFault, or the
  // PlaytestError of a game that failed.
  void Play(double seconds);

  // The last moves, oldest first, one a line with its frame.
  std::string RecentMoves() const;
  int Moves() const { return moves; }
  int RunsStarted() const { return runsStarted; }
  // The class names of every window that was shown.
  const std::set<std::string>& WindowsSeen() const { return windowsSeen; }

 private:
  struct Drag {
    Vec2 from;
    Vec2 to;
    int frames;
    int done = 0;
  };

  void MakeMove();
  void TapSomeButton();
  void AskForARun();
  void TapAnywhere();
  void DoubleTap();
  void StartDrag();
  void Steer();
  void PressKey();
  void LeaveForAWhile();
  void JumpTheCalendar();
  void ChangeAds();
  void LetAutopilotPlay();
  void TakeShortCut();
  bool WearDownTheBoss();
  void Wait() {}

  // One frame: the moves under way, the game's step and the checks.
  void Advance();
  void ContinueMoves();
  void Check();
  bool IsHeldByAPausingWindow() const;
  void GoHome();
  void LetGo();
  void Note(std::string move);
  [[noreturn]] void Fault(const std::string& what) const;

  double Between(double low, double high);
  int Below(int count);
  Vec2 SomePoint();

  Session& session;
  std::mt19937_64 random;
  int64_t frame = 0;
  int64_t nextMoveFrame = 0;
  std::optional<Drag> drag;
  std::vector<std::pair<Key, int64_t>> keysHeld;  // with the frame of their release
  std::optional<int64_t> stickUntil;
  std::optional<int64_t> autopilotUntil;
  std::optional<int64_t> backgroundUntil;
  int frozenFrames = 0;
  int loadingFrames = 0;
  bool wasInRun = false;

  int moves = 0;
  int runsStarted = 0;
  std::deque<std::string> recentMoves;
  std::set<std::string> windowsSeen;
};
