#pragma once

#include <span>

#include "engine/text/text_layout.h"

class DrawList;

// Draws quads of the world's typesetter. All text shares one texture and one material, so texts that
// follow each other are one batch.
void DrawGlyphs(DrawList& list, std::span<const GlyphQuad> quads, const Affine& matrix, Color tint = kWhite);
