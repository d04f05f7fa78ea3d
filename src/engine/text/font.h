#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

// A straight piece of a glyph's contour, in ems from the glyph's origin, y up.
struct ContourEdge {
  Vec2 from, to;
};

// One font file, opened for shaping (HarfBuzz) and for the contours of its glyphs (FreeType).
class Font {
 public:
  // `contents` are the bytes of a whole font file; throws when they are no font.
  explicit Font(std::string contents);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The bytes that it was made from.
  std::string_view File() const { return file; }
  bool Has(char32_t character) const;
  float UnitsPerEm() const;
  hb_font_t* Shaping() const { return shaping.get(); }
  std::vector<ContourEdge> Contours(uint32_t glyph) const;

 private:
  struct Close {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(hb_font_t* font) const;
  };

  std::string file;  // both libraries read it in place
  std::unique_ptr<FT_LibraryRec_, Close> library;
  FT_FaceRec_* face = nullptr;  // ends with the library
  std::unique_ptr<hb_font_t, Close> shaping;
};
