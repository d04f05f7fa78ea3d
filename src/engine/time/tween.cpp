/*
 * Turns calls on tween handles into changes of the records that the tween player keeps and
 * advances. A new record is already playing when it is handed out. Later set-up and control pass
 * mostly through Changed, which leaves a discarded tween alone, applies the change, and makes the
 * record and the sequence it belongs to look at their parts again. Once At has given a part to a
 * sequence, the sequence's timeline drives it.
 */
#include "engine/time/tween.h"

#include "engine/scene/node.h"
#include "engine/time/tween_player.h"

Tween::Tween(TweenRecord& record) : record(&record) {}

TweenRecord& Tween::Make(const Object& target, TweenDrive drive, TweenValue end, float seconds) {
  TweenRecord& tween = TheTweenPlayer().Make(target);
  tween.drive = drive;
  tween.end = end;
  // A negative length becomes zero, and a tween of no length shows its end value at its first
  // step.
  tween.seconds = std::max(seconds, 0.0f);
  return tween;
}

Tween Tween::Of(const Object& target, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                TweenValue end, float seconds) {
  // Without a setter it only keeps time.
  TweenRecord& tween = Make(target, set ? TweenDrive::Function : TweenDrive::None, end, seconds);
  tween.get = std::move(get);
  tween.set = std::move(set);
  return Tween(tween);
}

Tween Tween::OfNode(Node& node, TweenDrive drive, TweenValue end, float seconds) {
  TweenRecord& tween = Make(node, drive, end, seconds);
  tween.node = &node;
  return Tween(tween);
}

Tween Tween::Sequence(const Object& owner) { return Tween(TheTweenPlayer().Make(owner)); }

Tween::operator bool() const { return record && record->target.IsAlive(); }

template <class Change>
Tween Tween::Changed(Change change) {
  const Tween self = *this;  // the change may run a callback that reassigns this handle
  if (!self) return self;
  change(*record);
  // Tested afresh, because the change itself may have discarded the tween.
  if (self) self.record->ForgetQuiet();
  if (self && self.record->isPart) self.record->sequence->PartChanged(*self.record);
  return self;
}

Tween Tween::WithEase(Ease ease) {
  return Changed([&](TweenRecord& tween) { tween.ease = ease; });
}

Tween Tween::From(TweenValue start) {
  return Changed([&](TweenRecord& tween) {
    tween.start = start;
    tween.hasStart = true;
  });
}

Tween Tween::Loops(int count, Loop kind) {
  return Changed([&](TweenRecord& tween) {
    // Any negative count means endless, and zero plays once.
    tween.loops = count < 0 ? kForever : std::max(count, 1);
    tween.loopKind = kind;
  });
}

Tween Tween::InRealTime(bool real) {
  return Changed([&](TweenRecord& tween) { tween.realTime = real; });
}

Tween Tween::Keep() {
  return Changed([](TweenRecord& tween) { tween.kept = true; });
}

Tween Tween::OnComplete(std::function<void()> action) {
  return Changed([&](TweenRecord& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::At(float seconds, Tween part) {
  if (!part) return *this;
  return Changed([&](TweenRecord& sequence) {
    TweenRecord& added = *part.record;
    // Must come before Add, which sorts the part in by its delay and keeps a copy of it.
    added.delay += seconds;
    sequence.lastPartAt = seconds;
    // A part of 0.2 seconds with two loops, placed at 0.5, ends at 0.9, so the sequence lasts at
    // least that long.
    sequence.seconds = std::max(sequence.seconds, added.EndTime());
    sequence.Add(added);
  });
}

Tween Tween::Then(Tween part) { return record ? At(record->seconds, part) : *this; }
Tween Tween::With(Tween part) { return record ? At(record->lastPartAt, part) : *this; }

Tween Tween::ThenWait(float seconds) {
  return Changed([&](TweenRecord& sequence) {
    // A With that follows starts together with the wait, not with the part before it.
    sequence.lastPartAt = sequence.seconds;
    sequence.seconds += seconds;
  });
}

Tween Tween::ThenCall(std::function<void()> action) {
  // The call is an empty sequence of no length, which completes as soon as the timeline reaches
  // its place.
  return *this ? Then(Sequence(*record->target.Get()).OnComplete(std::move(action))) : *this;
}

Tween Tween::Play() {
  return Changed([](TweenRecord& tween) { TheTweenPlayer().Play(tween); });
}

Tween Tween::Pause() {
  return Changed([](TweenRecord& tween) { tween.playing = false; });
}

Tween Tween::Rewind() {
  return Pause().Changed([](TweenRecord& tween) { tween.Rewind(); });
}

// The player ignores Play on a finished tween, so the rewind, which clears that mark, has to come
// first.
Tween Tween::Restart() { return Rewind().Play(); }

Tween Tween::Aim(TweenValue end) {
  return Changed([&](TweenRecord& tween) {
    // Read before the rewind, which writes the start value back: a tween from 0 to 10 that stands
    // at 4 and is aimed at 20 stays at 4, then takes its full length to reach 20. One made by
    // TweenFloat cannot be read and sets out from its old start.
    if (tween.CanRead()) {
      tween.start = tween.Read();
      tween.hasStart = true;
    }
    tween.end = end;
    tween.Rewind();
  });
}

void Tween::Complete() {
  Changed([](TweenRecord& tween) {
    if (tween.loops == kForever || tween.isPart) return;
    tween.Seek(tween.elapsed = tween.EndTime());
    // If onComplete restarted the tween, finished is false again and the tween lives on.
    if (tween.finished && !tween.kept) TheTweenPlayer().Discard(tween);
  });
}

void Tween::Discard() {
  // A part is discarded along with its sequence, not through its own handle.
  if (record && !record->isPart) TheTweenPlayer().Discard(*record);
}

bool Tween::IsPlaying() const { return *this && record->playing; }

Tween TweenPosition(Node& node, Vec2 end, float seconds) {
  return Tween::OfNode(node, TweenDrive::Position, end, seconds);
}

Tween TweenLocalPosition(Node& node, Vec2 end, float seconds) {
  return Tween::OfNode(node, TweenDrive::LocalPosition, end, seconds);
}

Tween TweenLocalX(Node& node, float end, float seconds) {
  return Tween::OfNode(node, TweenDrive::LocalX, end, seconds);
}

Tween TweenLocalY(Node& node, float end, float seconds) {
  return Tween::OfNode(node, TweenDrive::LocalY, end, seconds);
}

Tween TweenScale(Node& node, Vec2 end, float seconds) {
  return Tween::OfNode(node, TweenDrive::LocalScale, end, seconds);
}

Tween TweenRotation(Node& node, float endDegrees, float seconds) {
  return Tween::OfNode(node, TweenDrive::LocalRotation, endDegrees, seconds);
}

Tween TweenFloat(const Object& owner, float start, float end, float seconds, std::function<void(float)> set) {
  TweenRecord& tween = Tween::Make(owner, set ? TweenDrive::Float : TweenDrive::None, end, seconds);
  tween.setFloat = std::move(set);
  // The setter offers no way to read the present value, so the start has to be given here.
  return Tween(tween).From(start);
}

void DiscardTweensOf(const Object& target) { TheTweenPlayer().DiscardAllOf(target); }
