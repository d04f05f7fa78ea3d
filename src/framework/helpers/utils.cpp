/*
 * Draws random values, computes with points and rearranges the children of nodes. RandomV2 and
 * RandomV3 also leave their result in the shared Utils instance, where the next draw overwrites
 * it. The child operations change the scene directly, so the order in which they read and change
 * it matters.
 */
#include "framework/helpers/utils.h"

#include <ranges>

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"

namespace {

void PlaceOn(Node& node, Node* parent) {
  node.SetParent(parent);
  node.SetLocalPosition(Vec2(0));
}

}  // namespace

Vec2 Utils::GetRandomVector2(Vec2 min, Vec2 max) {
  // Braced initialisers are evaluated left to right, which fixes the draw of x before y.
  return {GetRandom(min.x, max.x), GetRandom(min.y, max.y)};
}

Vec2 Utils::RandomV2(float s) { return Get().randomV2 = GetRandomVector2(Vec2(-s), Vec2(s)); }

glm::vec3 Utils::RandomV3(float s) {
  const Vec2 xy = GetRandomVector2(Vec2(-s), Vec2(s));
  return Get().randomV3 = {xy, GetRandom(-s, s)};
}

bool Utils::LuckDraw(int probability) { return LuckDraw(probability, 100); }

bool Utils::LuckDraw(float probability) {
  return probability >= 1 || (probability > 0 && GetRandom(1.0f) <= probability);
}

// With 30 of 100 the draws 0 to 29 win. Certain outcomes return before drawing and leave the
// random sequence untouched.
bool Utils::LuckDraw(int numerator, int denominator) {
  return numerator >= denominator || (numerator > 0 && GetRandom(denominator) < numerator);
}

Vec2 Utils::QuadrantTransfer_Random(Vec2 v) { return GetRandom(-v, Vec2(v.x, -v.y), Vec2(-v.x, v.y)); }

Vec2 Utils::GetBetweenPointInLength(Vec2 start, Vec2 end, float distance) {
  return start + Normalized(end - start) * distance;
}

// Counts the edges crossed to the right of the point; an odd number means inside. Horizontal edges
// never span the point, so the division does not meet zero. j starts at the last vertex to close
// the outline.
bool Utils::IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[j];
    const bool spansPoint = (point.y < a.y) != (point.y < b.y);
    if (spansPoint && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

bool Utils::CheckInView(float x, float y, float width, float height) {
  return x > 0 && x < width && y > 0 && y < height;
}

Vec2 Utils::CalculateIntersectionBetter(float x, float y, float width, float height) {
  const Vec2 center(width / 2, height / 2);
  const Vec2 away = Vec2(x, y) - center;
  if (CheckInView(x, y, width, height) || away == Vec2(0)) return {x, y};

  // Cross-multiplying compares the slopes without dividing. In a 200 x 100 view, (300, 100) lies
  // (200, 50) from the centre; 20000 > 10000, so the line leaves sideways, at (200, 75).
  const bool leavesSideways = away.y == 0 || std::abs(away.x) * height > std::abs(away.y) * width;
  if (leavesSideways) return {away.x < 0 ? 0 : width, center.y + away.y * center.x / std::abs(away.x)};
  return {center.x + away.x * center.y / std::abs(away.y), away.y < 0 ? 0 : height};
}

float Utils::CheckTargetDirForMe(const Node& target, const Node& me) {
  const Vec2 toTarget = Normalized(target.Position() - me.Position());
  if (toTarget == Vec2(0)) return 0;
  return std::abs(AngleOf({Dot(toTarget, me.Right()), Dot(toTarget, me.Up())}));
}

Vec2 Utils::PointVec2ToVec3(Vec2 vec2, float) {
  return Ref<Camera>(Camera::Main())->ViewportToWorld(vec2 / ScreenSize());
}

void Utils::DestroyAllChildren(Node& tr, int ReserveNum) {
  // Backwards, so that a child leaving the list does not shift those still to come; the signed
  // size lets an empty list start at -1 and end at once.
  for (auto i = std::ssize(tr.Children()) - 1; i >= std::max(ReserveNum, 0); --i) tr.Children()[i]->Destroy();
}

void Utils::HideAllChildren(Node& tr) {
  const std::vector<Node*> children = tr.Children();  // a hook may change them
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->SetActive(false);
}

Node* Utils::FindChildInTransform(Node& parent, std::string_view child) {
  if (Node* direct = parent.Find(child)) return direct;
  for (Node* next : parent.Children()) {
    if (Node* deeper = FindChildInTransform(*next, child)) return deeper;
  }
  return nullptr;
}

void Utils::SwapParent(Node& A, Node& B, Node* AParent, Node* BParent) {
  // Both parents are settled before either move, since A.Parent() changes once A is placed.
  if (!AParent) AParent = A.Parent();
  if (!BParent) BParent = B.Parent();
  PlaceOn(A, BParent);
  PlaceOn(B, AParent);
}
