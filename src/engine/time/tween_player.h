// The workings behind Tween; the game has no need of this header.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/world_local.h"
#include "engine/time/recycler.h"
#include "engine/time/tween.h"

// What a sequence keeps of each part, so that a step passes over parts not yet due or already finished
// without fetching their records.
struct TweenPart {
  TweenRecord* record;
  float delay;       // the part's own, copied
  float finishedAt;  // its end time while it stands finished there, infinity otherwise
};

// What a tween changes: the transforms that the game tweens most are written directly.
enum class TweenDrive : uint8_t {
  None,  // a sequence
  Function,
  Float,
  LocalX,
  LocalY,
  LocalPosition,
  Position,
  LocalScale,
  LocalRotation,
};

// What a step reads comes first: a record's first cache line (the record's own 16 bytes included) holds the
// timing and the flags, its second the parts and the value, so that a step of a sequence or of a tween that
// drives a node waits for two lines, and one through a function for three.
struct TweenState {
  Lifeline target;
  float seconds = 0;  // of one loop
  float delay = 0;    // for a part of a sequence, its place on the timeline
  float elapsed = 0;  // the delay included
  int loops = 1;
  Ease ease = Ease::OutQuad;
  int shownLoop = 0;
  // Counts rewinds and discards, so that a step notices that one of its callbacks rewound or discarded the
  // record without looking up the record's life.
  uint16_t rewinds = 0;
  Loop loopKind = Loop::Restart;
  TweenDrive drive = TweenDrive::None;
  bool realTime = false;
  bool kept = false;
  bool playing = true;
  bool listed = false;
  bool begun = false;
  bool finished = false;
  bool isPart = false;
  bool hasStart = false;
  // Before this time in the loop no part needs a visit (all due are finished), so that a sequence resting
  // between its parts reads nothing but this line. Only an outermost sequence, whose time never runs
  // back but through a rewind, keeps it, and only until a change by hand.
  float quietUntil = -std::numeric_limits<float>::infinity();

  std::vector<TweenPart> parts;
  Node* node = nullptr;  // for the transform drives
  TweenValue start;      // once hasStart
  TweenValue end;

  std::function<void(TweenValue)> set;
  std::function<TweenValue()> get;
  std::function<void(float)> setFloat;
  std::function<void()> onComplete;
  TweenRecord* sequence = nullptr;  // the one this is a part of
  float lastPartAt = 0;
};

// One tween, or a sequence of them.
struct TweenRecord : Recyclable, TweenState {
  using Part = TweenPart;

  float EndTime() const;
  // Shows the state at that time, and completes when it is the end.
  void Seek(float time);
  void Rewind();
  void Add(TweenRecord& part);
  // Takes note of a part changed by hand, which the next step may have to visit again.
  void PartChanged(const TweenRecord& part);

  // Whether a step at that time in the loop has no part to visit.
  bool IsQuietAt(float timeInLoop) const { return timeInLoop < quietUntil; }
  // After any change by hand, the next step looks at every part again.
  void ForgetQuiet() { quietUntil = -std::numeric_limits<float>::infinity(); }

  // The present value of what the tween drives, when it can be read.
  bool CanRead() const;
  TweenValue Read() const;

 private:
  void Show(float timeInLoop);
  void NoteQuiet(float timeInLoop);
  void Write(TweenValue value);
  void RewindParts();
};

// Advances what is playing; paused tweens cost nothing.
class TweenPlayer {
 public:
  TweenRecord& Make(const Object& target);
  void Play(TweenRecord& tween);
  void Discard(TweenRecord& tween);
  void DiscardAllOf(const Object& target);

  void Advance();
  int LiveCount() const;

 private:
  void DiscardOrphans();

  Recycler<TweenRecord> records;
  // Discarded records are reused only after a step, and a discarded one is never playing.
  std::vector<TweenRecord*> playing;
  // A callback may discard the tween that is calling it, so records are reused only after the step.
  std::vector<TweenRecord*> discarded;
  size_t nextOrphanSearch = 64;
};

inline TweenPlayer& TheTweenPlayer() { return WorldLocal<TweenPlayer>(); }
