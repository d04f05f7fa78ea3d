#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/ui_graphic.h"

// A label. It is set again only when its text, style, colour or rectangle has changed; fading it is free.
class UIText : public UIGraphic {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list, const UIContext& context) override;
  Vec2 NativeSize() const override;

  virtual const std::string& Text() { return text; }
  // Neither allocates once the label has held a text as long.
  void SetText(std::string_view value);
  void SetNumber(long long number);

  // The label's `color` takes the place of the style's.
  const TextStyle& Style() const { return style; }

  // Up to date, with the effects applied.
  const TextLayout& Layout();
  void MarkStale() { isStale = true; }

  // Raised when a changed label is about to be set. A handler may still amend the text.
  Signal<> beforeLayout;

 protected:
  void Enabled() override;

  std::string text;

 private:
  void SetAnew();

  TextStyle style;
  bool hugs = false;  // the rectangle's width follows the text, which stays on one line

  TextLayout layout;
  Vec2 layoutBox{0};
  bool isStale = true;
  bool isBeingSet = false;
};

// Reworks the glyphs of the label on its node while it is enabled. Several apply in their order.
class UITextEffect : public Component {
 public:
  virtual void ModifyVertices(std::vector<GlyphQuad>& quads) = 0;

 protected:
  void Enabled() override { MarkLabelStale(); }
  void Disabled() override { MarkLabelStale(); }
  void MarkLabelStale();
};

// A copy of the glyphs behind them, in one colour.
class UITextShadow : public UITextEffect {
 public:
  void Describe(Fields& fields) override;
  void ModifyVertices(std::vector<GlyphQuad>& quads) override;

  Color effectColor = kBlack.WithAlpha(0.5f);
  Vec2 effectDistance{1, -1};

 protected:
  // Adds a copy of the last `count` quads just behind them.
  void AddCopy(std::vector<GlyphQuad>& quads, size_t count, Vec2 offset) const;
};
