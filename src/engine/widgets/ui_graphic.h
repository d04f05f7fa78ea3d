#pragma once

#include "engine/core/color.h"
#include "engine/time/tween.h"
#include "engine/widgets/widget.h"

class Material;

// A widget that shows something in its rectangle.
class UIGraphic : public Widget {
 public:
  void Describe(Fields& fields) override;
  bool Catches(Vec2 point) const override;

  // The size of a rectangle for which the template names none.
  virtual Vec2 NativeSize() const { return {100, 100}; }
  void SetNativeSize();

  // A second colour that multiplies `color`; buttons show their state with it. Fades run in real time.
  Color Tint() const { return tint; }
  void FadeTint(Color target, float seconds = 0);

  Color color;
  Ref<Material> material;  // none is the default; a text always uses its own
  bool blocks = false;     // whether it stops presses

 protected:
  Color TintIn(const UIContext& context) const { return tint.WithAlpha(tint.a * context.alpha); }

 private:
  Color tint;
  Tween tintFade;
};
