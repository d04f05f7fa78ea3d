/*
 * Finds the allowed breaks of a text once, then cuts its glyphs into lines for any width. Prepare
 * must come first, as it fills `breaksAfter`; Break then calls NextLine from the end of each line
 * until the glyphs run out.
 */
#include "engine/text/line_breaker.h"

#include <linebreak.h>

#include <optional>
#include <string_view>

namespace {

bool IsHangul(char32_t character) { return character >= U'가' && character <= U'힣'; }

// Small kana and the long vowel mark belong to the syllable before them.
bool ContinuesSyllable(char32_t character) {
  constexpr std::u32string_view kMarks = U"ぁぃぅぇぉっゃゅょァィゥェォッャュョー";
  return kMarks.find(character) != std::u32string_view::npos;
}

}  // namespace

bool IsBlank(char32_t character) { return character <= ' ' || character == 0x200B || character == 0x3000; }

void LineBreaker::Prepare(std::span<const uint32_t> newText, std::span<const ShapedGlyph> newGlyphs) {
  text = newText;
  glyphs = newGlyphs;
  breaksAfter.resize(text.size());
  if (text.empty()) return;

  set_linebreaks_utf32(text.data(), text.size(), nullptr, breaksAfter.data());
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    // A break after a blank stays, so Korean still breaks at its spaces.
    if (breaksAfter[i] != LINEBREAK_ALLOWBREAK || IsBlank(text[i])) continue;
    if (IsHangul(text[i + 1]) || ContinuesSyllable(text[i + 1])) breaksAfter[i] = LINEBREAK_NOBREAK;
  }
}

std::span<const LineBreaker::Line> LineBreaker::Break(float maxWidth) {
  lines.clear();
  for (size_t next = 0; next < glyphs.size(); next = lines.back().end) {
    lines.push_back(NextLine(next, maxWidth));
  }
  return lines;
}

LineBreaker::Line LineBreaker::NextLine(size_t first, float maxWidth) const {
  Line line{first, first};
  std::optional<Line> upToWord;
  std::optional<Line> upToCluster;
  float pen = 0;
  for (; line.end < glyphs.size(); ++line.end) {
    const ShapedGlyph& glyph = glyphs[line.end];
    // Glyphs of one character stay together: a break is considered only where the character index
    // changes.
    if (line.end > first && glyph.character != glyphs[line.end - 1].character) {
      const char before = breaksAfter[glyph.character - 1];
      if (before == LINEBREAK_MUSTBREAK) return line;
      if (before == LINEBREAK_ALLOWBREAK) upToWord = line;
      upToCluster = Line{first, line.end, line.width, true};
    }

    pen += glyph.advance;
    // Blanks move the pen but not the width. With a limit of 10, a word of 6, a space of 1 and a
    // word of 5, the pen passes 10 in the second word; the line returned has width 6 and ends
    // after the space.
    if (IsBlank(text[glyph.character])) continue;
    // The first cluster stays however wide it is, so each line takes at least one glyph and Break
    // comes to an end.
    if (pen > maxWidth && upToCluster) return upToWord.value_or(*upToCluster);
    line.width = pen;
  }
  return line;
}
