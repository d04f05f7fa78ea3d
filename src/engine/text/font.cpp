/*
 * Opens one font in two libraries and turns its glyph outlines into straight edges. FreeType walks
 * an outline and calls the four free functions, which reach the ContourPen through `user`. The pen
 * keeps its position between calls, so an edge starts where the last move ended.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Follows a glyph's outline and cuts its curves into straight edges.
struct ContourPen {
  Vec2 InEms(const FT_Vector* point) const { return Vec2(point->x, point->y) / unitsPerEm; }

  void LineTo(Vec2 to) {
    if (to != position) edges.push_back({position, to});
    position = to;
  }

  void CurveTo(Vec2 first, Vec2 second, Vec2 to) {
    constexpr float kTolerance = 0.001f;  // ems between the curve and its edges
    const Vec2 from = position;
    const float bend = std::max(Length(from - 2.f * first + second), Length(first - 2.f * second + to));
    // A cubic cut into n equal steps of t strays at most 0.75 * bend / n² from its chords. A bend
    // of 0.1 gives sqrt(75) = 8.66, so 9 pieces; a bend of 0 gives none, and the final LineTo
    // alone draws the edge.
    const int pieces = static_cast<int>(std::ceil(std::sqrt(0.75f * bend / kTolerance)));
    for (int i = 1; i < pieces; ++i) {
      const float t = static_cast<float>(i) / pieces;
      const float s = 1 - t;
      LineTo(s * s * s * from + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * to);
    }
    LineTo(to);
  }

  float unitsPerEm;
  Vec2 position{0, 0};
  std::vector<ContourEdge> edges;
};

int MoveTo(const FT_Vector* to, void* user) {
  auto& pen = *static_cast<ContourPen*>(user);
  pen.position = pen.InEms(to);
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  auto& pen = *static_cast<ContourPen*>(user);
  pen.LineTo(pen.InEms(to));
  return 0;
}

int QuadraticTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto& pen = *static_cast<ContourPen*>(user);
  const Vec2 pull = 2.f * pen.InEms(control);
  // The same curve as a cubic: each inner control lies two thirds of the way from an end to the
  // quadratic's control. Ends 0 and 0.9 with control 0.3 give 0.2 and 0.5.
  pen.CurveTo((pen.position + pull) / 3.f, (pen.InEms(to) + pull) / 3.f, pen.InEms(to));
  return 0;
}

int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
  auto& pen = *static_cast<ContourPen*>(user);
  pen.CurveTo(pen.InEms(first), pen.InEms(second), pen.InEms(to));
  return 0;
}

}  // namespace

Font::Font(std::string contents) : file(std::move(contents)) {
  FT_Library opened = nullptr;
  if (FT_Init_FreeType(&opened)) throw std::runtime_error("FreeType does not start");
  // Owned before the next step can throw, so bad contents still close the library.
  library.reset(opened);
  if (FT_New_Memory_Face(opened, reinterpret_cast<const FT_Byte*>(file.data()), file.size(), 0, &face)) {
    throw std::runtime_error("the font cannot be opened");
  }

  hb_blob_t* blob = hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* shapingFace = hb_face_create(blob, 0);
  shaping.reset(hb_font_create(shapingFace));
  // Only our own references go; the font keeps the face, and the face keeps the blob.
  hb_face_destroy(shapingFace);
  hb_blob_destroy(blob);
}

void Font::Close::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }
void Font::Close::operator()(hb_font_t* font) const { hb_font_destroy(font); }

bool Font::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaping.get(), character, &glyph);
}

float Font::UnitsPerEm() const { return face->units_per_EM; }

std::vector<ContourEdge> Font::Contours(uint32_t glyph) const {
  // Unscaled loading gives font units, which InEms expects. A glyph that fails to load has no
  // edges, like a blank one.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE)) return {};
  constexpr FT_Outline_Funcs kPenMoves{MoveTo, LineTo, QuadraticTo, CubicTo};
  ContourPen pen{UnitsPerEm()};
  FT_Outline_Decompose(&face->glyph->outline, &kPenMoves, &pen);
  return std::move(pen.edges);
}
