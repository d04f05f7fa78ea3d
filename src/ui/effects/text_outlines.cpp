#include "ui/effects/text_outlines.h"

#include "engine/assets/fields.h"

REGISTER_COMPONENT(Outline8);
REGISTER_COMPONENT(BoxOutline);
REGISTER_COMPONENT(CircleOutline);

void ModifiedShadow::AddGrid(std::vector<GlyphQuad>& quads, int stepsX, int stepsY) const {
  const size_t glyphs = quads.size();
  const Vec2 step = effectDistance / Vec2(stepsX, stepsY);
  for (int x = -stepsX; x <= stepsX; ++x) {
    for (int y = -stepsY; y <= stepsY; ++y) {
      if (x != 0 || y != 0) AddCopy(quads, glyphs, step * Vec2(x, y));
    }
  }
}

void BoxOutline::Describe(Fields& fields) {
  ModifiedShadow::Describe(fields);
  fields("m_halfSampleCountX", m_halfSampleCountX);
  fields("m_halfSampleCountY", m_halfSampleCountY);
}

void BoxOutline::ModifyVertices(std::vector<GlyphQuad>& quads) {
  AddGrid(quads, halfSampleCountX(), halfSampleCountY());
}

void BoxOutline::SetHalfSampleCounts(int x, int y) {
  m_halfSampleCountX = x;
  m_halfSampleCountY = y;
  MarkLabelStale();
}

void CircleOutline::Describe(Fields& fields) {
  ModifiedShadow::Describe(fields);
  fields("m_circleCount", m_circleCount);
  fields("m_firstSample", m_firstSample);
  fields("m_sampleIncrement", m_sampleIncrement);
}

void CircleOutline::ModifyVertices(std::vector<GlyphQuad>& quads) {
  const size_t glyphs = quads.size();
  for (int ring = 1; ring <= circleCount(); ++ring) {
    const int samples = firstSample() + (ring - 1) * sampleIncrement();
    const Vec2 radius = effectDistance * (static_cast<float>(ring) / circleCount());
    const float turn = ring % 2 == 1 ? 0.5f : 0;
    for (int i = 0; i < samples; ++i)
      AddCopy(quads, glyphs, radius * DirectionAt(360 * (i + turn) / samples));
  }
}

void CircleOutline::SetCounts(int circles, int first, int increment) {
  m_circleCount = circles;
  m_firstSample = first;
  m_sampleIncrement = increment;
  MarkLabelStale();
}
