#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/drawable.h"
#include "engine/text/text_layout.h"

// A text in the scene, aligned on its node and sized in the node's units; it never wraps. It is set anew
// only when it is drawn after a change, and fading it is no change.
class WorldText : public Drawable {
 public:
  WorldText() { drawsOnAnyThread = true; }
  void Describe(Fields& fields) override;

  const std::string& Text() const { return text; }
  void SetText(std::string_view value);

  void SetColor(Color color);
  float Alpha() const { return style.color.a; }
  void SetAlpha(float alpha) { style.color.a = alpha; }

  const TextLayout& Layout() const;

  Rect Bounds() const override;
  void Draw(DrawList& list) override;
  void FetchAhead() const override;

 private:
  // What culling and drawing read each frame comes first, next to the drawable's own fields.
  mutable TextLayout layout;
  mutable bool isStale = true;
  TextStyle style{.size = 1};
  std::string text;
};
