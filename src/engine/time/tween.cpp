#include "engine/time/tween.h"

#include "engine/core/world_local.h"
#include "engine/scene/node.h"
#include "engine/time/tween_player.h"

namespace {
TweenPlayer& Player() { return WorldLocal<TweenPlayer>(); }
}  // namespace

Tween::Tween(TweenRecord& record) : record(&record) {}

Tween Tween::Of(const Object& target, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                TweenValue end, float seconds) {
  TweenRecord& tween = Player().Make(target);
  tween.get = std::move(get);
  tween.set = std::move(set);
  tween.end = end;
  tween.seconds = std::max(seconds, 0.0f);
  return Tween(tween);
}

Tween Tween::Sequence(const Object& owner) { return Tween(Player().Make(owner)); }

Tween::operator bool() const { return record && record->target.IsAlive(); }

template <class Change>
Tween Tween::Changed(Change change) {
  const Tween self = *this;  // the change may run a callback that reassigns this handle
  if (!self) return self;
  change(*record);
  if (self && self.record->isPart) self.record->sequence->PartChanged(*self.record);
  return self;
}

Tween Tween::WithEase(Ease ease) {
  return Changed([&](TweenRecord& tween) { tween.ease = ease; });
}

Tween Tween::From(TweenValue start) {
  return Changed([&](TweenRecord& tween) { tween.start = start; });
}

Tween Tween::Loops(int count, Loop kind) {
  return Changed([&](TweenRecord& tween) {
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
    added.delay += seconds;
    sequence.lastPartAt = seconds;
    sequence.seconds = std::max(sequence.seconds, added.EndTime());
    sequence.Add(added);
  });
}

Tween Tween::Then(Tween part) { return record ? At(record->seconds, part) : *this; }
Tween Tween::With(Tween part) { return record ? At(record->lastPartAt, part) : *this; }

Tween Tween::ThenWait(float seconds) {
  return Changed([&](TweenRecord& sequence) {
    sequence.lastPartAt = sequence.seconds;
    sequence.seconds += seconds;
  });
}

Tween Tween::ThenCall(std::function<void()> action) {
  return *this ? Then(Sequence(*record->target.Get()).OnComplete(std::move(action))) : *this;
}

Tween Tween::Play() {
  return Changed([](TweenRecord& tween) { Player().Play(tween); });
}

Tween Tween::Pause() {
  return Changed([](TweenRecord& tween) { tween.playing = false; });
}

Tween Tween::Rewind() {
  return Pause().Changed([](TweenRecord& tween) { tween.Rewind(); });
}

Tween Tween::Restart() { return Rewind().Play(); }

Tween Tween::Aim(TweenValue end) {
  return Changed([&](TweenRecord& tween) {
    if (tween.get) tween.start = tween.get();
    tween.end = end;
    tween.Rewind();
  });
}

void Tween::Complete() {
  Changed([](TweenRecord& tween) {
    if (tween.loops == kForever || tween.isPart) return;
    tween.Seek(tween.elapsed = tween.EndTime());
    if (tween.finished && !tween.kept) Player().Discard(tween);
  });
}

void Tween::Discard() {
  if (record && !record->isPart) Player().Discard(*record);
}

bool Tween::IsPlaying() const { return *this && record->playing; }

Tween TweenPosition(Node& node, Vec2 end, float seconds) {
  return Tween::Of(
      node, [&node] { return node.Position(); }, [&node](Vec2 at) { node.SetPosition(at); }, end, seconds);
}

Tween TweenLocalPosition(Node& node, Vec2 end, float seconds) {
  return Tween::Of(
      node, [&node] { return node.LocalPosition(); }, [&node](Vec2 at) { node.SetLocalPosition(at); }, end,
      seconds);
}

Tween TweenLocalX(Node& node, float end, float seconds) {
  return Tween::Of(
      node, [&node] { return node.LocalPosition().x; },
      [&node](float x) {
        node.SetLocalPosition({x, node.LocalPosition().y});
      },
      end, seconds);
}

Tween TweenLocalY(Node& node, float end, float seconds) {
  return Tween::Of(
      node, [&node] { return node.LocalPosition().y; },
      [&node](float y) {
        node.SetLocalPosition({node.LocalPosition().x, y});
      },
      end, seconds);
}

Tween TweenScale(Node& node, Vec2 end, float seconds) {
  return Tween::Of(
      node, [&node] { return node.LocalScale(); }, [&node](Vec2 scale) { node.SetLocalScale(scale); }, end,
      seconds);
}

Tween TweenRotation(Node& node, float endDegrees, float seconds) {
  return Tween::Of(
      node, [&node] { return node.LocalRotation(); },
      [&node](float degrees) { node.SetLocalRotation(degrees); }, endDegrees, seconds);
}

Tween TweenFloat(const Object& owner, float start, float end, float seconds, std::function<void(float)> set) {
  return Tween::Of(owner, nullptr, std::move(set), end, seconds).From(start);
}

void DiscardTweensOf(const Object& target) { Player().DiscardAllOf(target); }
