/*
 * Hands every setting of a text style to `Fields` under its own name, so a new setting needs its
 * line here.
 */
#include "engine/text/text_layout.h"

#include "engine/assets/fields.h"

void TextStyle::Describe(Fields& fields) {
  fields("size", size);
  fields("minSize", minSize);
  fields("color", color);
  fields("align", align);
  fields("verticalAlign", verticalAlign);
  fields("lineSpacing", lineSpacing);
  fields("wrap", wrap);
  fields("richText", richText);
  fields("outline", outline);
  fields("outlineColor", outlineColor);
}
