// Outlines made of shifted copies of a label's glyphs, as far out as the shadow's `effectDistance`.
#pragma once

#include "engine/widgets/ui_text.h"

class ModifiedShadow : public UITextShadow {
 protected:
  // On a grid of that many steps to each side.
  void AddGrid(std::vector<GlyphQuad>& quads, int stepsX, int stepsY) const;
};

// The eight neighbours.
class Outline8 final : public ModifiedShadow {
 public:
  void ModifyVertices(std::vector<GlyphQuad>& quads) override { AddGrid(quads, 1, 1); }
};

class BoxOutline final : public ModifiedShadow {
 public:
  static constexpr int maxHalfSampleCount = 20;

  void Describe(Fields& fields) override;
  void ModifyVertices(std::vector<GlyphQuad>& quads) override;

  int halfSampleCountX() const { return std::clamp(m_halfSampleCountX, 1, maxHalfSampleCount); }
  int halfSampleCountY() const { return std::clamp(m_halfSampleCountY, 1, maxHalfSampleCount); }
  void SetHalfSampleCounts(int x, int y);

 private:
  int m_halfSampleCountX = 1;
  int m_halfSampleCountY = 1;
};

// Rings, each with more copies than the one inside it.
class CircleOutline final : public ModifiedShadow {
 public:
  void Describe(Fields& fields) override;
  void ModifyVertices(std::vector<GlyphQuad>& quads) override;

  int circleCount() const { return std::max(m_circleCount, 1); }
  int firstSample() const { return std::max(m_firstSample, 2); }
  int sampleIncrement() const { return std::max(m_sampleIncrement, 1); }
  void SetCounts(int circles, int first, int increment);

 private:
  int m_circleCount = 2;
  int m_firstSample = 4;
  int m_sampleIncrement = 2;
};
