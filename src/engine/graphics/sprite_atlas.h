#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/atlas_file.h"
#include "engine/graphics/sprite.h"

// Sprites packed on shared pages. It is the resource "Atlas/X", and its sprites are "Atlas/X/name".
class SpriteAtlas final : public Asset {
 public:
  // Asked for the pixels of a page when a device wants them, possibly on another thread.
  using PageSource = std::function<ImageData(int page)>;

  static std::unique_ptr<SpriteAtlas> Load(const AssetFile& file);
  SpriteAtlas(const AtlasFile& contents, const PageSource& source);

  // Null when there is none of that name.
  Sprite* Find(std::string_view spriteName);
  Asset* Part(std::string_view spriteName) override { return Find(spriteName); }

 private:
  std::vector<std::unique_ptr<BakedTexture>> pages;
  std::map<std::string, Sprite, std::less<>> sprites;
};
