/*
 * Builds an atlas from its description: a texture for each page and a sprite for each entry, with
 * boxes and texture coordinates converted to the engine's directions. No pixels are decoded while
 * it is built; each page holds a function that reads and decodes its PNG when called. The sprites
 * point at pages that the atlas owns, so they must not outlive it.
 */
#include "engine/graphics/sprite_atlas.h"

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/devices/devices.h"
#include "engine/graphics/graphics_device.h"

REGISTER_ASSET(SpriteAtlas, "", ".atlas");

namespace {

AtlasFile ReadContents(const AssetFile& file) {
  const std::string text = file.ReadBytes();
  try {
    return AtlasFile::Parse(text);
  } catch (const std::runtime_error& error) {
    throw ContentError(file.name + ": " + error.what());
  }
}

}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const AssetFile& file) {
  const AtlasFile contents = ReadContents(file);
  const std::string folder = file.diskPath.substr(0, file.diskPath.rfind('/') + 1);
  // The folder and the page list are captured by value, because this function runs long after
  // Load's locals are gone.
  auto atlas = std::make_unique<SpriteAtlas>(contents, [folder, pageList = contents.pages](int page) {
    const std::string path = folder + pageList[page].file;
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw FatalError("cannot read " + path);
    try {
      return ImageData::DecodePng(*bytes);
    } catch (const std::runtime_error& fault) {
      throw ContentError(path + ": " + fault.what());
    }
  });
  if (GraphicsDevice* device = TheDevices().graphics) {
    for (const auto& page : atlas->pages) device->Expect(*page);
  }
  return atlas;
}

SpriteAtlas::SpriteAtlas(const AtlasFile& contents, const PageSource& source) {
  for (const AtlasFile::Page& page : contents.pages) {
    const int index = static_cast<int>(pages.size());
    pages.push_back(std::make_unique<BakedTexture>(page.width, page.height, [=] { return source(index); }));
  }
  for (const AtlasFile::Entry& entry : contents.sprites) {
    // A name that occurs twice ends up with the later entry. Map nodes stay put, so pointers from
    // Find hold as long as the atlas.
    Sprite& sprite = sprites[entry.name];
    sprite.name = entry.name;
    sprite.texture = pages[entry.page].get();
    // Entries count y downwards from the pivot, the box upwards. A boxTop of -30 with a height of
    // 40 gives y from -10 to 30.
    sprite.box = {{entry.boxLeft, -entry.boxTop - entry.boxHeight},
                  {entry.boxLeft + entry.boxWidth, -entry.boxTop}};
    const Vec2 pageSize(sprite.texture->width(), sprite.texture->height());
    sprite.uv = {Vec2(entry.x, entry.y + entry.height) / pageSize,
                 Vec2(entry.x + entry.width, entry.y) / pageSize};
    sprite.border = {entry.sliceLeft, entry.sliceTop, entry.sliceRight, entry.sliceBottom};
    sprite.opaque = entry.opaque;
  }
}

Sprite* SpriteAtlas::Find(std::string_view spriteName) {
  const auto found = sprites.find(spriteName);
  return found == sprites.end() ? nullptr : &found->second;
}
