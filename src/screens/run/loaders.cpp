/*
 * Fills the cells: each SetData puts in a sprite at its native size, and the level cells then
 * shrink it to fit their tile. PauseLoader runs LevelLoader's fill first and adds the tilt.
 */
#include "screens/run/loaders.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

REGISTER_COMPONENT(PauseLoader);
REGISTER_COMPONENT(FinishLoader);
REGISTER_COMPONENT(FailLoader);
REGISTER_COMPONENT(GetItemLoader);

std::string LevelCaption(std::string_view level) { return std::string("LV.").append(level); }

float ShareOfParentWidth(const UIImage& icon) {
  const Vec2 size = icon.rect().Size();
  return std::max(size.x, size.y) / icon.node().Parent()->Get<UIRect>()->Size().x;
}

void LevelLoader::Describe(Fields& fields) {
  fields("levelText", levelText);
  fields("image", image);
  fields("imgScale", imgScale);
}

void LevelLoader::SetData(int level, Ref<Sprite> img) {
  levelText->SetText(LevelCaption(std::to_string(level)));
  image->sprite = img;
  image->SetNativeSize();
  const float share = ShareOfParentWidth(*image);
  // Only ever shrinks, and keeps the proportions. An icon of 120 by 60 in a parent 100 wide has a
  // share of 1.2; with an imgScale of 0.6 it is halved to 60 by 30.
  if (share > imgScale) image->rect().SetSize(image->rect().Size() * (imgScale / share));
}

void PauseLoader::SetData(int level, Ref<Sprite> img, bool isRotate) {
  LevelLoader::SetData(level, img);
  // Set either way, since a cell filled again may still be tilted.
  image->node().SetLocalRotation(isRotate ? kIconTilt : 0);
}

void GetItemLoader::Describe(Fields& fields) {
  fields("numText", numText);
  fields("itemImg", itemImg);
}

void GetItemLoader::SetData(std::string_view s, Ref<Sprite> img) {
  numText->SetText(s);
  itemImg->sprite = img;
  itemImg->SetNativeSize();
}
