/*
 * Builds ready-made motions out of tweens that play on after the call returns. Popups share one
 * pattern: a real-time sequence scales the panel while fades of the mask, and in one pair of the
 * panel's group, run beside it. Flights share Fly, which moves a node through five points, and
 * differ in the three inner points they supply. Callbacks capture nodes by reference, so a node
 * must live until its animation ends.
 */
#include "ui/window/kx_tween_tool.h"

#include <array>

#include "engine/widgets/widgets.h"
#include "ui/ui_manager.h"

namespace {

// All times are seconds.
constexpr float kPopupTime = 0.25f;
constexpr float kOpenScale = 0.7f;
constexpr float kClosedScale = 0.85f;
constexpr float kFadeInTime = 0.21f;
constexpr float kFadeOutStart = 0.08f;
constexpr float kMaskAlpha = 0.6f;

constexpr float kBounceTime = 0.05f;
constexpr float kBounceScale = 0.1f;
constexpr float kSlideTime = 0.3f;
constexpr float kPulseTime = 0.2f;

using Path = std::array<Vec2, 5>;

Tween FadeMask(UIGraphic& mask, float from, float to, float seconds) {
  // Set at once as well as through From, so the mask does not show its old alpha before the tween
  // first updates.
  mask.color.a = from;
  return TweenAlpha(mask, Clamp01(to), seconds).From(from);
}

Tween FadeGroup(UIGroup& group, float from, float to, float seconds) {
  group.alpha = from;
  return TweenMember(group, &UIGroup::alpha, to, seconds).From(from);
}

Tween PopupSequence(Node& bg, UIAction onComplete) {
  return Tween::Sequence(bg).InRealTime().OnComplete(std::move(onComplete));
}

void Slide(Node& node, float fromWidths, float toWidths, UIAction onFinish) {
  // Offsets count in canvas widths: on a canvas 1080 wide, 1 to 0 starts at x = 1080 and ends at
  // 0, with y kept.
  const float width = UIManager::Instance()->GetCanvasActiveSize().x;
  node.SetLocalPosition({fromWidths * width, node.LocalPosition().y});
  TweenLocalX(node, toWidths * width, kSlideTime).OnComplete(std::move(onFinish));
}

// At an even pace.
Vec2 PointAlong(const Path& path, float share) {
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
  // Legs of 10, 20, 30 and 40 make 100. Share 0.25 gives 25; less the first leg that is 15, which
  // lies 0.75 of the way along the second.
  float left = share * length;
  for (size_t i = 1; i < path.size(); ++i) {
    const float leg = Distance(path[i - 1], path[i]);
    if (left < leg) return Lerp(path[i - 1], path[i], left / leg);
    left -= leg;
  }
  return path.back();
}

// `inner` gives the path's points 1 to 3.
template <class InnerPoint>
void Fly(Node& node, Vec2 target, Ease ease, UIAction onFinish, InnerPoint inner) {
  const Ref<UIImage> image = node.Get<UIImage>();
  const Tween fade = TweenAlpha(*image, 0.6f, 0.3f);
  const Path path{node.LocalPosition(), inner(1.f), inner(2.f), inner(3.f), target};
  const auto follow = [&node, path](float share) { node.SetLocalPosition(PointAlong(path, share)); };
  const Vec2 scale = node.LocalScale();
  node.SetLocalScale(scale * 0.5f);
  // Lasts one second: the node grows from half size until 0.2, flies from 0.2 to 1, and shrinks
  // and fades from 0.5 to 0.8. It is left at 0.8 of its size and an alpha of 0.6.
  Tween::Sequence(node)
      .At(0, TweenScale(node, scale, 0.2f))
      .At(0.2f, TweenFloat(node, 0, 1, 0.8f, follow).WithEase(ease))
      .At(0.5f, TweenScale(node, scale * 0.8f, 0.3f))
      .At(0.5f, fade)
      .OnComplete(std::move(onFinish));
}

void FlyOnArc(Node& node, Vec2 target, Ease ease, UIAction onFinish, float startDegrees, float sweep) {
  const Vec2 start = node.LocalPosition();
  const float radius = std::abs(target.x - start.x);
  Fly(node, target, ease, std::move(onFinish), [&](float i) {
    // The circle's centre has the target's x and the start's y. From (0, 0) to (100, 50), with 180
    // degrees and a sweep of 90, i = 1 gives 198 degrees and a point near (5, -41), 10 of that
    // depth coming from the last term.
    const float angle = 2 * 3.14f * (startDegrees + sweep * i / 5) / 360;
    return Vec2(target.x + radius * std::cos(angle), start.y + radius * std::sin(angle) - 10 * i);
  });
}

}  // namespace

void KX_TweenTool::PopupOpen(Node& bg, UIAction onComplete) {
  PopupOpen(bg, nullptr, kMaskAlpha, std::move(onComplete));
}

void KX_TweenTool::PopupOpen(Node& bg, UIGraphic* bgMask, float bgMaskAlpha, UIAction onComplete) {
  bg.SetLocalScale(kOpenScale);
  Tween sequence = PopupSequence(bg, std::move(onComplete));
  // OutBack goes past 1 before it settles. The panel ends at scale 1, whatever scale it had
  // before.
  sequence.At(0, TweenScale(bg, Vec2(1), kPopupTime).WithEase(Ease::OutBack));
  if (auto* group = bg.Get<UIGroup>())
    sequence.At(0, FadeGroup(*group, 0, 1, kFadeInTime).WithEase(Ease::OutCubic));
  if (bgMask) sequence.At(0, FadeMask(*bgMask, 0, bgMaskAlpha, kFadeInTime).WithEase(Ease::OutCubic));
}

void KX_TweenTool::PopupClose(Node& bg, UIAction onComplete) {
  PopupClose(bg, nullptr, std::move(onComplete));
}

void KX_TweenTool::PopupClose(Node& bg, UIGraphic* bgMask, UIAction onComplete) {
  Tween sequence = PopupSequence(bg, [&bg, onComplete = std::move(onComplete)] {
    // Restores the scale for the next opening, and does so before onComplete, which may destroy
    // the panel.
    bg.SetLocalScale(1);
    if (onComplete) onComplete();
  });
  sequence.At(0, TweenScale(bg, Vec2(kClosedScale), kPopupTime).WithEase(Ease::InBack));
  // 0.25 - 0.08 = 0.17 s, so the fade ends together with the shrinking.
  constexpr float kFadeTime = kPopupTime - kFadeOutStart;
  if (auto* group = bg.Get<UIGroup>()) {
    sequence.At(kFadeOutStart, FadeGroup(*group, group->alpha, 0, kFadeTime).WithEase(Ease::InCubic));
  }
  if (bgMask)
    sequence.At(kFadeOutStart, FadeMask(*bgMask, bgMask->color.a, 0, kFadeTime).WithEase(Ease::InCubic));
}

void KX_TweenTool::PopupOpen2(Node& bg, UIAction onComplete) {
  PopupOpen2(bg, nullptr, std::move(onComplete));
}

void KX_TweenTool::PopupOpen2(Node& bg, UIGraphic* bgMask, UIAction onComplete) {
  bg.SetActive(true);
  // Must be read before the scale is zeroed, as it is the size to settle at: a panel of scale 1
  // grows to 1.1 and falls back to 1.
  const Vec2 scale = bg.LocalScale();
  bg.SetLocalScale(0);
  Tween sequence = PopupSequence(bg, std::move(onComplete));
  sequence.Then(TweenScale(bg, scale + kBounceScale, kPopupTime)).Then(TweenScale(bg, scale, kBounceTime));
  if (bgMask) sequence.At(0, FadeMask(*bgMask, 0, kMaskAlpha, kPopupTime + kBounceTime));
}

void KX_TweenTool::PopupClose2(Node& bg, UIAction onComplete) {
  PopupClose2(bg, nullptr, std::move(onComplete));
}

void KX_TweenTool::PopupClose2(Node& bg, UIGraphic* bgMask, UIAction onComplete) {
  const Vec2 scale = bg.LocalScale();
  Tween sequence = PopupSequence(bg, [&bg, scale, onComplete = std::move(onComplete)] {
    // Deactivated before the scale is restored, so the panel does not flash up at full size.
    bg.SetActive(false);
    bg.SetLocalScale(scale);
    if (onComplete) onComplete();
  });
  sequence.Then(TweenScale(bg, scale + kBounceScale, kBounceTime)).Then(TweenScale(bg, Vec2(0), kPopupTime));
  constexpr float kFadeTime = kBounceTime + kPopupTime - kFadeOutStart;
  if (bgMask) sequence.At(kFadeOutStart, FadeMask(*bgMask, bgMask->color.a, 0, kFadeTime));
}

void KX_TweenTool::ScreenRightToCenter(Node& node, UIAction onFinish) {
  Slide(node, 1, 0, std::move(onFinish));
}

void KX_TweenTool::ScreenCenterToRight(Node& node, UIAction onFinish) {
  Slide(node, 0, 1, std::move(onFinish));
}

void KX_TweenTool::DoScaleEffect(Node& node, float scale, UIAction onFinish) {
  // Both target sizes are worked out here, before the sequence plays, so the second one is the
  // original size.
  Tween::Sequence(node)
      .Then(TweenScale(node, node.LocalScale() * scale, kPulseTime))
      .Then(TweenScale(node, node.LocalScale(), kPulseTime))
      .OnComplete(std::move(onFinish));
}

void KX_TweenTool::DoLocalPathToTargetPos(Node& node, Vec2 target, Ease ease, UIAction onFinish) {
  const Vec2 start = node.LocalPosition();
  // From (0, 0) to (100, 100) the inner points are (20, 10), (40, 20) and (60, 30), which leaves
  // most of the climb to the last leg.
  Fly(node, target, ease, std::move(onFinish),
      [&](float i) { return start + (target - start) * Vec2(i / 5, i / 10); });
}

void KX_TweenTool::DoLocalPathToTargetPos1(Node& node, Vec2 target, Ease ease, UIAction onFinish) {
  FlyOnArc(node, target, ease, std::move(onFinish), 180, 90);
}

void KX_TweenTool::DoLocalPathToTargetPos2(Node& node, Vec2 target, Ease ease, UIAction onFinish) {
  FlyOnArc(node, target, ease, std::move(onFinish), 360, -90);
}
