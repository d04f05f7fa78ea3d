// Tweens change a value over time:
//
//   TweenScale(node(), Vec2(1.2f), 0.1f).Loops(2, Loop::Yoyo).OnComplete([this] { Landed(); });
//
// A tween plays from the moment it is made and takes its start value at its first step. It outlives its
// target's deactivation and ends quietly when the target is destroyed, so a callback may capture the
// target, or a component of the target's node.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/ease.h"

class Node;
struct TweenRecord;
enum class TweenDrive : uint8_t;

enum class Loop : uint8_t { Restart, Yoyo };
inline constexpr int kForever = -1;

// A float, a Vec2 or a Color on its way through a tween.
struct TweenValue {
  TweenValue(float value = 0) : parts(value) {}
  TweenValue(Vec2 value) : parts(value.x, value.y, 0, 0) {}
  TweenValue(Color value) : parts(value.r, value.g, value.b, value.a) {}

  operator float() const { return parts.x; }
  operator Vec2() const { return {parts.x, parts.y}; }
  operator Color() const { return {parts.x, parts.y, parts.z, parts.w}; }

  Vec4 parts;
};

// A handle to a tween or a sequence. It tests false once that has been discarded, and then does nothing.
class Tween {
 public:
  Tween() = default;

  static Tween Of(const Object& target, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                  TweenValue end, float seconds);
  // An empty timeline, to be filled with Then, With and At.
  static Tween Sequence(const Object& owner);

  explicit operator bool() const;

  // Set-up

  Tween WithEase(Ease ease);  // out-quad unless told otherwise
  Tween From(TweenValue start);
  Tween Loops(int count, Loop kind = Loop::Restart);
  Tween InRealTime(bool real = true);
  // Stays for another Restart when it completes, in place of being discarded.
  Tween Keep();
  // Replaces the one before.
  Tween OnComplete(std::function<void()> action);

  // Filling a sequence, which takes the part over: after all so far, with the last, or at a moment.

  Tween Then(Tween part);
  Tween With(Tween part);
  Tween At(float seconds, Tween part);
  Tween ThenWait(float seconds);
  Tween ThenCall(std::function<void()> action);

  // Control

  Tween Play();
  Tween Pause();
  // Back to the start value, paused.
  Tween Rewind();
  Tween Restart();
  // Heads for a new end from the present value; it plays on, or stays paused, as before.
  Tween Aim(TweenValue end);
  // Jumps to the end, completion included. An endless tween has none.
  void Complete();
  void Discard();
  bool IsPlaying() const;

 private:
  // These write their values without a call through a function.
  friend Tween TweenPosition(Node& node, Vec2 end, float seconds);
  friend Tween TweenLocalPosition(Node& node, Vec2 end, float seconds);
  friend Tween TweenLocalX(Node& node, float end, float seconds);
  friend Tween TweenLocalY(Node& node, float end, float seconds);
  friend Tween TweenScale(Node& node, Vec2 end, float seconds);
  friend Tween TweenRotation(Node& node, float endDegrees, float seconds);
  friend Tween TweenFloat(const Object& owner, float start, float end, float seconds,
                          std::function<void(float)> set);

  explicit Tween(TweenRecord& record);
  static TweenRecord& Make(const Object& target, TweenDrive drive, TweenValue end, float seconds);
  static Tween OfNode(Node& node, TweenDrive drive, TweenValue end, float seconds);

  template <class Change>
  Tween Changed(Change change);

  Ref<TweenRecord> record;
};

Tween TweenPosition(Node& node, Vec2 end, float seconds);
Tween TweenLocalPosition(Node& node, Vec2 end, float seconds);
Tween TweenLocalX(Node& node, float end, float seconds);
Tween TweenLocalY(Node& node, float end, float seconds);
Tween TweenScale(Node& node, Vec2 end, float seconds);
// To a local angle, taken as it stands: from 0, an end of 360 is one full turn.
Tween TweenRotation(Node& node, float endDegrees, float seconds);
Tween TweenFloat(const Object& owner, float start, float end, float seconds, std::function<void(float)> set);

// Any public float, Vec2 or Color member: `TweenMember(*image, &UIImage::color, kWhite, 0.2f)`.
template <class Target, class Member, class Base>
Tween TweenMember(Target& target, Member Base::*member, std::type_identity_t<Member> end, float seconds) {
  Member* value = &(target.*member);
  return Tween::Of(
      target, [value] { return *value; }, [value](TweenValue next) { *value = next.operator Member(); }, end,
      seconds);
}

// The alpha of anything with a public `color`.
template <class Target>
Tween TweenAlpha(Target& target, float end, float seconds) {
  return Tween::Of(
      target, [&target] { return target.color.a; }, [&target](float alpha) { target.color.a = alpha; }, end,
      seconds);
}

// Discards every tween and sequence of that target.
void DiscardTweensOf(const Object& target);
