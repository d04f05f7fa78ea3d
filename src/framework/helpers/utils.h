#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/world_local.h"
#include "engine/time/routine.h"

class Drawable;
class JsonReader;
class Node;
class RigPlayer;
class UIImage;

// Random draws, geometry and tools for a node's children.
class Utils {
 public:
  // Waits in game time.
  struct Routines {
    static constexpr Wait waiteSecond1 = Seconds(1);
    static constexpr Wait waiteSecond2 = Seconds(2);
    static constexpr Wait waiteSecond3 = Seconds(3);
  };

  static Utils& Get() { return WorldLocal<Utils>(); }

  // Draws. An int's range excludes max; a float's includes both ends.

  static int GetRandom(int max) { return Random().Int(0, max); }
  static float GetRandom(float max) { return Random().Float(0, max); }
  static int GetRandom(int min, int max) { return Random().Int(min, max); }
  static float GetRandom(float min, float max) { return Random().Float(min, max); }

  // One of the given values. T must be spelled out, so that a range is never mistaken for a choice.
  template <class T>
  static T GetRandom(std::type_identity_t<T> num1, std::type_identity_t<T> num2) {
    return Random().Int(1, 3) == 1 ? num1 : num2;
  }
  template <class T>
  static T GetRandom(T num1, T num2, T num3) {
    const int draw = Random().Int(1, 4);
    return draw == 1 ? num1 : draw == 2 ? num2 : num3;
  }

  static Vec2 GetRandomVector2(Vec2 min, Vec2 max);
  // Each coordinate from -s to s, drawn in the order x, y (and z).
  static Vec2 RandomV2(float s);
  static glm::vec3 RandomV3(float s);

  static bool LuckDraw(int probability);    // in percent
  static bool LuckDraw(float probability);  // from 0 to 1
  static bool LuckDraw(int numerator, int denominator);
  static bool DrawACard(float moleculem, float denominator) { return GetRandom(denominator) < moleculem; }
  // Mirrored into one of the three other quadrants.
  static Vec2 QuadrantTransfer_Random(Vec2 v);

  // Geometry

  static Vec2 RotationOfVectors(float degrees) { return DirectionAt(degrees); }
  static float GetMax(float v1, float v2) { return v1 > v2 ? v1 : v2; }
  static Vec2 GetBetweenPointInPercentage(Vec2 start, Vec2 end, float percent) {
    return Lerp(start, end, percent);
  }
  static Vec2 GetBetweenPointInLength(Vec2 start, Vec2 end, float distance);
  static bool IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon);
  // Strictly inside the rectangle from (0, 0) to (width, height).
  static bool CheckInView(float x, float y, float width, float height);
  // The point itself when it is in view; else where the line from the centre to it meets the border.
  static Vec2 CalculateIntersectionBetter(float x, float y, float width, float height);
  // The angle, 0 to 180, between where `me` faces and where the target is; 0 when they coincide.
  static float CheckTargetDirForMe(const Node& target, const Node& me);
  // What the main camera shows at a screen pixel; the depth makes no difference.
  static Vec2 PointVec2ToVec3(Vec2 vec2, float z = 0);

  // Children

  // Keeps the first ReserveNum.
  static void DestroyAllChildren(Node& tr, int ReserveNum = 0);
  static void HideAllChildren(Node& tr);
  // Tries the path under the parent, then depth first under each descendant.
  static Node* FindChildInTransform(Node& parent, std::string_view child);
  // Puts A on BParent and B on AParent; a null one stands for that node's present parent.
  static void SwapParent(Node& A, Node& B, Node* AParent = nullptr, Node* BParent = nullptr);

  // Loading. A missing resource is logged as an error and changes nothing. Sprites and rigs never
  // change, so they are shared; a material is copied.

  static void LoadImage(UIImage& image, std::string_view imgPath);
  static void LoadMesh(RigPlayer& renderer, std::string_view meshPath);
  static void LoadMaterial(Drawable& renderer, std::string_view materialPath);

  // These two need helpers/json_reader.h.
  static JsonReader ReadJsonData(const std::string& jsonPath);
  template <class T>
  static T DeepCopyByBinary(const T& obj);

  // Throws for a text that names no member.
  template <NamedEnum T>
  static T StringToEnum(std::string_view state) {
    if (const std::optional<T> member = ParseEnum<T>(state)) return *member;
    throw std::invalid_argument("no member is named " + std::string(state));
  }

  // What RandomV2 and RandomV3 made last.
  Vec2 randomV2{0};
  glm::vec3 randomV3{0};
};
