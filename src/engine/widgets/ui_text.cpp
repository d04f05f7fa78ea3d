/*
 * Keeps a label's glyph layout and renews it only when asked for while out of date; hugging labels
 * ask at once, others when drawn or queried. Setting lets handlers amend the text, fits the width
 * if the label hugs, typesets, and then runs the effects on the node over the quads.
 */
#include "engine/widgets/ui_text.h"

#include <charconv>

#include "engine/assets/fields.h"
#include "engine/core/errors.h"
#include "engine/core/world_local.h"
#include "engine/text/glyph_drawing.h"
#include "engine/text/typesetter.h"
#include "engine/widgets/ui_rect.h"

REGISTER_COMPONENT(UIText);
REGISTER_COMPONENT(UITextShadow);

namespace {

constexpr Vec2 kNativeEms{10, 1.4f};
constexpr float kUnboundedWidth = 100'000;

}  // namespace

void UIText::Describe(Fields& fields) {
  style.Describe(fields);
  // SetAnew overwrites the style's colour with the label's, so content has no use for this field.
  std::erase_if(fields.list, [this](const Field& field) { return field.address == &style.color; });
  UIGraphic::Describe(fields);
  fields("text", text);
  fields("hugs", hugs);
}

Vec2 UIText::NativeSize() const { return kNativeEms * style.size; }

void UIText::Enabled() {
  MarkStale();
  if (hugs) Layout();
}

void UIText::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  MarkStale();
  // A row that holds the label must know its width before anything is drawn.
  if (hugs && IsInPlay()) Layout();
}

void UIText::SetNumber(long long number) {
  // A 64-bit number takes at most 20 characters with its sign, so the buffer suffices.
  char digits[24];
  SetText({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

const TextLayout& UIText::Layout() {
  // Compared as opaque, so a change of alpha alone does not set the label again.
  const bool changed = isStale || layoutBox != rect().Size() || style.color != color.WithAlpha(1);
  // Setting can lead back here, for instance through a handler. The inner call then gets the
  // layout as it stands instead of recursing.
  if (changed && !std::exchange(isBeingSet, true)) {
    Guarded([this] { SetAnew(); });
    // Cleared only now, so that a beforeLayout handler's SetText causes no second pass; its text
    // went into this one.
    isStale = isBeingSet = false;
  }
  return layout;
}

void UIText::SetAnew() {
  // Called for its effect: an override can bring `text` up to date before it is set.
  Text();
  beforeLayout();

  auto& typesetter = TheTypesetter();
  style.color = color.WithAlpha(1);
  if (hugs) {
    typesetter.Layout(text, style, {kUnboundedWidth, rect().Size().y}, layout);
    const float outline = style.outline ? 2 * GlyphQuad::kOutlineWidth * layout.size : 0;
    // Strictly wider than the measured line, so that the second pass does not wrap it: both 80 and
    // 80.4 give 81.
    rect().SetWidth(std::floor(layout.extent.x + outline) + 1);
  }
  // Read after SetWidth, or the next Layout would find the box changed.
  layoutBox = rect().Size();
  typesetter.Layout(text, style, layoutBox, layout);

  for (const auto& component : node().Components()) {
    auto* effect = dynamic_cast<UITextEffect*>(component.get());
    if (effect && effect->IsInPlay()) effect->ModifyVertices(layout.quads);
  }
}

void UIText::Draw(DrawList& list, const UIContext& context) {
  // The quads were set in an opaque colour, so the label's own alpha enters here.
  const Color shade = TintIn(context) * kWhite.WithAlpha(color.a);
  if (shade.a <= 0) return;
  const TextLayout& set = Layout();
  DrawGlyphs(list, set.quads, node().ToWorld() * Affine{.origin = rect().Area().Center()}, shade);
}

void UITextEffect::MarkLabelStale() {
  if (auto* label = node().Get<UIText>()) label->MarkStale();
}

void UITextShadow::Describe(Fields& fields) {
  fields("effectColor", effectColor);
  fields("effectDistance", effectDistance);
}

void UITextShadow::ModifyVertices(std::vector<GlyphQuad>& quads) {
  AddCopy(quads, quads.size(), effectDistance);
}

void UITextShadow::AddCopy(std::vector<GlyphQuad>& quads, size_t count, Vec2 offset) const {
  const size_t first = quads.size() - count;
  // Resized before any reference is taken, as growing may move the quads.
  quads.resize(quads.size() + count);
  for (size_t i = first; i < first + count; ++i) {
    GlyphQuad& copy = quads[i];
    // The original moves up and its old slot becomes the copy, which puts the copy earlier in the
    // list and so behind. With 3 quads, 0..2 become copies and 3..5 the originals.
    quads[i + count] = copy;
    copy.min += offset;
    copy.max += offset;
    copy.color = effectColor.WithAlpha(effectColor.a * copy.color.a);
  }
}
