/*
 * Cuts a text into runs that HarfBuzz can shape with one font and one script each, shapes them in
 * text order and gathers their glyphs in one list. The buffer and the list live on between calls,
 * and `Shape` returns a view of that list, so the next call overwrites it.
 */
#include "engine/text/shaper.h"

#include <hb.h>

struct Shaper::Run {
  size_t first;
  size_t end;
  Typeface typeface;
  hb_script_t script = HB_SCRIPT_COMMON;
};

Shaper::Shaper() : buffer(hb_buffer_create()) {}

void Shaper::Close::operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }

std::span<const ShapedGlyph> Shaper::Shape(std::span<const uint32_t> text, FontSet& fonts) {
  glyphs.clear();
  for (size_t next = 0; next < text.size();) {
    const Run run = FindRun(text, next, fonts);
    ShapeRun(text, run, fonts[run.typeface]);
    next = run.end;
  }
  return glyphs;
}

Shaper::Run Shaper::FindRun(std::span<const uint32_t> text, size_t first, FontSet& fonts) {
  const auto typefaceAt = [&](size_t i) {
    // Control characters such as a newline are not looked up; they count as Latin, so one inside a
    // Thai text ends the run.
    return text[i] < ' ' ? Typeface::Latin : fonts.TypefaceFor(text[i]).value_or(Typeface::Latin);
  };
  Run run{first, first, typefaceAt(first)};
  for (; run.end < text.size(); ++run.end) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), text[run.end]);
    if (script == HB_SCRIPT_INHERITED) continue;  // an accent stays with its letter
    if (typefaceAt(run.end) != run.typeface) break;
    // Spaces and digits fit any script, so the first letter settles the run's.
    if (script == HB_SCRIPT_COMMON) continue;
    if (run.script != HB_SCRIPT_COMMON && run.script != script) break;
    run.script = script;
  }
  return run;
}

void Shaper::ShapeRun(std::span<const uint32_t> text, const Run& run, const Font& font) {
  hb_buffer_clear_contents(buffer.get());
  // HarfBuzz gets the whole text, so it sees what surrounds the run and numbers clusters by their
  // place in the text, not in the run.
  hb_buffer_add_codepoints(buffer.get(), text.data(), text.size(), run.first, run.end - run.first);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), run.script);
  hb_shape(font.Shaping(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = font.UnitsPerEm();
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({run.typeface, infos[i].codepoint, infos[i].cluster, places[i].x_advance / em,
                      Vec2(places[i].x_offset, places[i].y_offset) / em});
  }
}
