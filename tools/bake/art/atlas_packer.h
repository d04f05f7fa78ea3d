#pragma once

#include "bake/art/sprite_image.h"
#include "engine/graphics/atlas_file.h"

// In texels.
constexpr int kLargestPage = 4096;
constexpr int kLargestSprite = kLargestPage - 2 * AtlasFile::kPadding;

struct PackedAtlas {
  AtlasFile file;
  std::vector<Bitmap> pages;
};

// Lays the sprites out on as few and as small pages as it can. Each gets a gutter of its own that repeats
// its edge, so filtering never reads a neighbour and tiles meet without a seam.
PackedAtlas PackAtlas(const std::string& name, const std::vector<SpriteImage>& sprites,
                      int largestPage = kLargestPage);
