#include "engine/time/tween_player.h"

#include <limits>
#include <utility>

#include "engine/core/errors.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

// The same tests as Seek makes before it does anything.
bool IsDue(const TweenRecord::Part& part, float time) { return time >= part.delay - Time::kTolerance; }
bool IsPast(const TweenRecord::Part& part, float time) { return time >= part.finishedAt - Time::kTolerance; }
float FinishedAt(const TweenRecord& part) { return part.finished ? part.EndTime() : kNever; }

}  // namespace

float TweenRecord::EndTime() const {
  return loops == kForever ? kNever : delay + seconds * static_cast<float>(loops);
}

void TweenRecord::Seek(float time) {
  if (time < delay - Time::kTolerance || !target.IsAlive()) return;
  const bool atEnd = time >= EndTime() - Time::kTolerance;
  if (atEnd && finished) return;

  const float played = std::max(time - delay, 0.0f);
  const int loop = atEnd ? loops - 1 : seconds > 0 ? static_cast<int>(played / seconds) : 0;
  const float timeInLoop = atEnd ? seconds : played - static_cast<float>(loop) * seconds;
  const bool backwards = loopKind == Loop::Yoyo && loop % 2 == 1;
  const uint16_t rewindsBefore = rewinds;

  if (std::exchange(shownLoop, loop) != loop && !parts.empty() && loopKind == Loop::Restart) {
    Show(seconds);
    RewindParts();
  }
  begun = true;
  Show(backwards ? seconds - timeInLoop : timeInLoop);
  if (rewinds != rewindsBefore || !target.IsAlive()) return;

  finished = atEnd;
  if (!atEnd) return;
  playing = false;
  // A copy, since the action may replace itself.
  if (const std::function<void()> action = onComplete) action();
}

void TweenRecord::Show(float timeInLoop) {
  if (drive != TweenDrive::None) {
    if (!hasStart) {
      start = Read();
      hasStart = true;
    }
    TweenValue value = end;
    const float share = seconds > 0 ? timeInLoop / seconds : 1;
    if (share < 1) value.parts = Lerp(start.parts, end.parts, Eased(ease, share));
    Write(value);
  }
  if (parts.empty() || IsQuietAt(timeInLoop)) return;
  // The parts lie apart in memory: fetching those to visit all at once saves waiting for each in turn.
  for (const Part& part : parts) {
    if (!IsDue(part, timeInLoop)) break;
    if (!IsPast(part, timeInLoop)) __builtin_prefetch(part.record);
  }
  const uint16_t rewindsBefore = rewinds;
  for (size_t i = 0; i < parts.size() && rewinds == rewindsBefore; ++i) {
    // Parts are in order of delay, and a Seek before a part's delay or past its finish does nothing.
    if (!IsDue(parts[i], timeInLoop)) break;
    if (IsPast(parts[i], timeInLoop)) continue;
    TweenRecord& part = *parts[i].record;
    part.Seek(timeInLoop);
    // A callback may have added a part before this one.
    if (i < parts.size() && parts[i].record == &part) parts[i].finishedAt = FinishedAt(part);
  }
  if (rewinds == rewindsBefore) NoteQuiet(timeInLoop);
}

// Read from the parts as the callbacks left them; what changes them later forgets it.
void TweenRecord::NoteQuiet(float timeInLoop) {
  ForgetQuiet();
  if (isPart || loopKind == Loop::Yoyo) return;
  for (const Part& part : parts) {
    if (!IsDue(part, timeInLoop)) {
      quietUntil = part.delay - Time::kTolerance;
      return;
    }
    if (!IsPast(part, timeInLoop)) return;
  }
  quietUntil = kNever;
}

void TweenRecord::Rewind() {
  ++rewinds;
  if (drive != TweenDrive::None && hasStart && (begun || !isPart) && target.IsAlive()) Write(start);
  RewindParts();
  elapsed = 0;
  shownLoop = 0;
  begun = finished = false;
}

// Last first, so that a value which several parts change is left as the earliest found it.
void TweenRecord::RewindParts() {
  ForgetQuiet();
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    part->record->Rewind();
    part->finishedAt = kNever;
  }
}

void TweenRecord::Add(TweenRecord& part) {
  part.isPart = true;
  part.sequence = this;
  const auto place = std::ranges::upper_bound(parts, part.delay, {}, &Part::delay);
  parts.insert(place, {.record = &part, .delay = part.delay, .finishedAt = FinishedAt(part)});
  part.ForgetQuiet();
  ForgetQuiet();
}

void TweenRecord::PartChanged(const TweenRecord& part) {
  ForgetQuiet();
  for (Part& known : parts) {
    if (known.record == &part) known.finishedAt = FinishedAt(part);
  }
}

bool TweenRecord::CanRead() const {
  return drive == TweenDrive::Function ? static_cast<bool>(get) : drive > TweenDrive::Float;
}

TweenValue TweenRecord::Read() const {
  switch (drive) {
    case TweenDrive::None:
    case TweenDrive::Float:
      break;
    case TweenDrive::Function:
      return get();
    case TweenDrive::LocalX:
      return node->LocalPosition().x;
    case TweenDrive::LocalY:
      return node->LocalPosition().y;
    case TweenDrive::LocalPosition:
      return node->LocalPosition();
    case TweenDrive::Position:
      return node->Position();
    case TweenDrive::LocalScale:
      return node->LocalScale();
    case TweenDrive::LocalRotation:
      return node->LocalRotation();
  }
  return {};
}

void TweenRecord::Write(TweenValue value) {
  const float x = value;
  switch (drive) {
    case TweenDrive::None:
      break;
    case TweenDrive::Function:
      set(value);
      break;
    case TweenDrive::Float:
      setFloat(x);
      break;
    case TweenDrive::LocalX:
      node->SetLocalPosition({x, node->LocalPosition().y});
      break;
    case TweenDrive::LocalY:
      node->SetLocalPosition({node->LocalPosition().x, x});
      break;
    case TweenDrive::LocalPosition:
      node->SetLocalPosition(static_cast<Vec2>(value));
      break;
    case TweenDrive::Position:
      node->SetPosition(static_cast<Vec2>(value));
      break;
    case TweenDrive::LocalScale:
      node->SetLocalScale(static_cast<Vec2>(value));
      break;
    case TweenDrive::LocalRotation:
      node->SetLocalRotation(x);
      break;
  }
}

TweenRecord& TweenPlayer::Make(const Object& target) {
  if (!records.HasSpare() && records.All().size() >= nextOrphanSearch) DiscardOrphans();
  TweenRecord& tween = records.Take();
  tween.target = target.Life();
  Play(tween);
  return tween;
}

void TweenPlayer::Play(TweenRecord& tween) {
  if (tween.finished || tween.isPart) return;
  tween.playing = true;
  if (!std::exchange(tween.listed, true)) playing.push_back(&tween);
}

void TweenPlayer::Discard(TweenRecord& tween) {
  if (tween.IsGone()) return;
  tween.Expire();
  ++tween.rewinds;
  tween.playing = false;
  discarded.push_back(&tween);
  for (const TweenRecord::Part& part : tween.parts) Discard(*part.record);
}

void TweenPlayer::DiscardAllOf(const Object& target) {
  for (const auto& tween : records.All()) {
    if (tween->target == target.Life() && !tween->isPart) Discard(*tween);
  }
}

// Paused tweens are never visited, so those of destroyed targets are looked for whenever the stock has
// grown by half.
void TweenPlayer::DiscardOrphans() {
  for (const auto& tween : records.All()) {
    if (!tween->target.IsAlive() && !tween->isPart) Discard(*tween);
  }
  const size_t live = records.All().size() - discarded.size();
  nextOrphanSearch = std::max(records.All().size() + 1, live + live / 2);
}

void TweenPlayer::Advance() {
  // Records lie scattered in memory, so each is fetched a few steps ahead of its turn, its first two lines
  // (those a sequence reads), and half as far ahead, once the record is in, the life of its target and,
  // unless the sequence rests between its parts, the list of its parts.
  constexpr size_t kAhead = 8;
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    if (i + kAhead < count) PrefetchLines(playing[i + kAhead], 2);
    if (i + kAhead / 2 < count) {
      const TweenRecord& soon = *playing[i + kAhead / 2];
      soon.target.Prefetch();
      if (!soon.IsQuietAt(soon.elapsed)) __builtin_prefetch(soon.parts.data());
    }
    TweenRecord* tween = playing[i];
    if (!tween->playing || tween->isPart) continue;

    const float delta = tween->realTime ? Time::RealDelta() : Time::Delta();
    if (delta > 0) Guarded([&] { tween->Seek(tween->elapsed += delta); });
    if (!tween->target.IsAlive() || (tween->finished && !tween->kept)) Discard(*tween);
  }

  std::erase_if(playing, [](TweenRecord* tween) {
    tween->listed = tween->playing && !tween->isPart;
    return !tween->listed;
  });

  for (TweenRecord* tween : discarded) {
    // The list of parts keeps its storage for the record's next life.
    std::vector<TweenPart> parts = std::move(tween->parts);
    parts.clear();
    static_cast<TweenState&>(*tween) = {};
    tween->parts = std::move(parts);
    records.Give(*tween);
  }
  discarded.clear();
}

int TweenPlayer::LiveCount() const {
  return static_cast<int>(std::ranges::count_if(
      records.All(), [](const auto& tween) { return !tween->IsGone() && tween->target.IsAlive(); }));
}
