#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node.h"

class SpriteView;
class UIButton;
class UIGraphic;
class UIImage;
class UIRect;
class UIScrollView;

template <class T>
class IClone {
 public:
  virtual ~IClone() = default;
  virtual std::unique_ptr<T> Clone() const = 0;
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Color32&) const = default;
};

// Small operations on nodes, widgets, lists and texts. A receiver that is null or destroyed makes them
// do nothing, and answer nothing.
class KXMETHODExt {
 public:
  template <class T>
  using Test = std::function<bool(const std::type_identity_t<T>&)>;

  // Placement and appearance

  static void SetPositionX(Node* t, float x);
  static void SetPositionY(Node* t, float y);
  static void SetLocalPositionX(Node* t, float x);
  static void SetLocalPositionY(Node* t, float y);
  // The world is flat: there is no depth to set.
  static void SetPositionZ(Node*, float) {}
  static void SetLocalPositionZ(Node*, float) {}
  static void SetAnchoredPositionX(UIRect* t, float x);
  static void SetAnchoredPositionY(UIRect* t, float y);

  static void SetAlpha(SpriteView* sr, float alpha);
  static void SetAlpha(UIGraphic* g, float alpha);  // clamped to 0..1
  static float GetAlpha(const UIGraphic* g);
  // From SpTools. When there is no such sprite the image is cleared and the answer is false.
  static bool SetSprite(UIImage* image, std::string_view spriteName, std::string_view atlasName);
  // Enables the view only while its content is larger than it.
  static void CheckIfCanScroll(UIScrollView* scrollRect);
  // Buttons are not throttled.
  static void AddClickInterval(UIButton*, float) {}

  // Components and children

  template <class T>
  static T* GetOrAddComponent(Component* c) {
    return IsPresent(c) ? &c->node().GetOrAdd<T>() : nullptr;
  }

  template <class T>
  static void DestroyImmediateComponentIfExist(Component* c) {
    if (T* doomed = IsPresent(c) ? c->node().Get<T>() : nullptr) doomed->DestroyNow();
  }

  static std::optional<std::vector<Node*>> GetChilds(Node* t, const Test<Node*>& predicate = {});
  // Appends every descendant, parents before their children.
  static void GetAllChildRecurse(Node* t, std::vector<Node*>& results);

  // Collections

  // Appends the matches, or everything when there is no test.
  template <class T>
  static void FindAllNonAlloc(const std::vector<T>& list, const Test<T>& match, std::vector<T>& result) {
    for (const T& element : list) {
      if (!match || match(element)) result.push_back(element);
    }
  }

  // Of a list of pointers to IClones; null ones are skipped.
  template <class Pointer>
  static auto CloneAll(const std::vector<Pointer>& list) {
    std::vector<decltype(list[0]->Clone())> copies;
    for (const Pointer& element : list) {
      if (element) copies.push_back(element->Clone());
    }
    return copies;
  }

  // Writes to the first array as many elements of the second as both have.
  static void CopyFrom(auto& srcArray, const auto& targetArray) {
    std::copy_n(std::begin(targetArray), std::min(std::size(srcArray), std::size(targetArray)),
                std::begin(srcArray));
  }

  // A comparison below 0 puts its first argument first. The merge sort stays within the list even when
  // not-a-number makes the order inconsistent.
  static void fSort(auto& list, const auto& comparison) {
    std::ranges::stable_sort(list, [&](const auto& x, const auto& y) { return comparison(x, y) < 0; });
  }
  static void fSort(auto& list) { std::ranges::sort(list); }

  // Skips every wait.
  static void ExecuteToEnd(Routine& e);

  // Conversions. A view of no text at all gives 0 or false; a text that is no such value throws.

  static Color32 ToColor32(Color color);
  static Color ToColor(Color32 color32);
  static int ToInt(std::string_view s);
  static float ToFloat(std::string_view s);
  static bool ToBool(std::string_view s);

 private:
  static bool IsPresent(const Object* object) { return object && !object->IsGone(); }
};
