#pragma once

#include <span>

#include "engine/text/text_layout.h"

class DrawList;
class Material;

// Draws quads of the world's typesetter. All text shares one texture and one material, so texts that
// follow each other are one batch.
void DrawGlyphs(DrawList& list, std::span<const GlyphQuad> quads, const Affine& matrix, Color tint = kWhite);
// The material of all text, made on first use: ask for it on the main thread before DrawGlyphs may run
// on another.
const Material& GlyphMaterial();
