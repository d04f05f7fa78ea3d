/*
 * Serves sprites by name from two sources: the UI and item atlases, which a routine loads over
 * several frames, and named atlases, which are loaded within the call that first asks for them and
 * then kept by name. The fixed atlases give null until Load has reached them, so it has to run
 * first.
 */
#include "framework/resources/atlas_mgr.h"

#include "engine/core/log.h"
#include "engine/graphics/sprite_atlas.h"
#include "framework/resources/kx_res_mgr.h"

REGISTER_COMPONENT(AtlasMgr);

namespace {

struct NamedAtlases {
  std::map<std::string, Ref<SpriteAtlas>> m_AtlasDic;
};

}  // namespace

Routine AtlasMgr::Load() {
  const LoadRequest ui("Atlas/MainUI");
  while (!ui.IsDone()) co_yield NextFrame();
  uiAtlas = AssetAs<SpriteAtlas>(ui.Result());

  const LoadRequest items("Atlas/道具");
  while (!items.IsDone()) co_yield NextFrame();
  propAtlas = AssetAs<SpriteAtlas>(items.Result());
}

Sprite* AtlasMgr::GetSprite(std::string_view name, AtlasType type) const {
  if (type != AtlasType::UI && type != AtlasType::Items) {
    Log::Error("{}图片没有在图集里面找到", name);
    return nullptr;
  }
  const Ref<SpriteAtlas>& atlas = type == AtlasType::Items ? propAtlas : uiAtlas;
  return atlas ? atlas->Find(name) : nullptr;
}

Sprite* SpTools::GetSprite(std::string_view spriteName, std::string_view atlasName) {
  return spriteName.empty() || atlasName.empty() ? nullptr : LoadSprite(atlasName, spriteName);
}

Sprite* SpTools::LoadSprite(std::string_view atlasName, std::string_view spriteName) {
  const std::string name(atlasName);
  // A reference into the map, so the assignment below fills the cache. A failed load leaves null
  // there, and the next call tries again.
  Ref<SpriteAtlas>& atlas = WorldLocal<NamedAtlases>().m_AtlasDic[name];
  if (!atlas) atlas = KXResMgr::Instance()->Load<SpriteAtlas>("UI/Atlas/" + name);
  return atlas ? atlas->Find(spriteName) : nullptr;
}
