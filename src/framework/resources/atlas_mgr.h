#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
#include "framework/core/scene_singleton.h"

class Sprite;
class SpriteAtlas;

NAMED_ENUM(AtlasType, UI, Items);

// Loads the game's two fixed atlases at start-up and hands out their sprites.
class AtlasMgr : public SceneSingleton<AtlasMgr> {
 public:
  // One after the other; a missing atlas is left out.
  Routine Load();
  // Null when the atlas is not loaded or has no such sprite.
  Sprite* GetSprite(std::string_view name, AtlasType type) const;

 protected:
  void OnInit() override {}

 private:
  Ref<SpriteAtlas> uiAtlas;
  Ref<SpriteAtlas> propAtlas;
};

// Sprites of the atlases in "UI/Atlas/", which are loaded on first use. Null for anything missing.
class SpTools {
 public:
  static Sprite* GetSprite(std::string_view spriteName, std::string_view atlasName);
  static Sprite* LoadSprite(std::string_view atlasName, std::string_view spriteName);
};
