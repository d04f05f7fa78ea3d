/*
 * Fills a card of the choice window and runs its action when it is pressed. Both SetData overloads
 * start with Fill, which resets the icon and the button, and then add the tags, stars or caption
 * they need. StarLoader has to be initialised before its SetData can show anything, since Init
 * collects the star images.
 */
#include "screens/run/choose_loader.h"

#include <algorithm>

#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/sound/kx_music_mgr.h"
#include "screens/run/loaders.h"
#include "screens/run/panel_buff_choose.h"
#include "ui/ui_manager.h"

REGISTER_COMPONENT(StarLoader);
REGISTER_COMPONENT(ChooseLoader);

namespace {

constexpr float kFittedIconShare = 0.8f;  // of the tile's width
constexpr float kBoxUpgradeIconScale = 0.8f;

}  // namespace

void ChooseLoaderBackground::Describe(Fields& fields) {
  fields("type", type);
  fields("Image_Bg", Image_Bg);
  fields("Image_Loader", Image_Loader);
}

void StarLoader::Describe(Fields& fields) {
  fields("loader", loader);
  fields("star_Light", star_Light);
  fields("star_Dark", star_Dark);
  fields("star_Null", star_Null);
}

void StarLoader::Init() {
  if (!loader) return;
  // Images are appended, so a second Init would list every star twice. Without a parent node the
  // list stays empty and SetData does nothing.
  for (Node* star : loader->Children()) starList.emplace_back(star->Get<UIImage>());
}

void StarLoader::SetData(int num, bool isUpgrade) {
  // For an upgrade with num 3, owned is 2: stars 0 and 1 are light, star 2 is dark and the rest
  // are empty. Without the upgrade all three are light.
  const int owned = isUpgrade ? num - 1 : num;
  for (int i = 0; i < std::ssize(starList); ++i) {
    const bool isNext = isUpgrade && i == owned;
    starList[i]->sprite = i < owned ? star_Light : isNext ? star_Dark : star_Null;
  }
}

void ChooseLoader::Describe(Fields& fields) {
  fields("chooseLoaderBackgroundList", chooseLoaderBackgroundList);
  fields("loader", loader);
  fields("itemLevel", itemLevel);
  fields("itemName", itemName);
  fields("itemDetail", itemDetail);
  fields("itemImage", itemImage);
  fields("chooseButton", chooseButton);
  fields("upGradeTag", upGradeTag);
  fields("adTag", adTag);
  fields("noneAdTag", noneAdTag);
  fields("starLoader", starLoader);
}

void ChooseLoader::Init() { starLoader->Init(); }

void ChooseLoader::SetData(bool, int level, std::string_view name, std::string_view detail,
                           Ref<Sprite> sprite, std::function<void()> back, bool, bool isUpGradeTag, bool,
                           bool, ChooseType loaderType) {
  // Has to come before ScaleIcon, which multiplies the size that Fill has just reset.
  Fill(name, detail, sprite, std::move(back));
  upGradeTag->SetActive(isUpGradeTag);
  starLoader->SetData(level, isUpGradeTag);
  if (loaderType == ChooseType::weaponChoose && isUpGradeTag) ScaleIcon(kBoxUpgradeIconScale);
}

void ChooseLoader::SetData(bool, std::string_view level, std::string_view name, std::string_view detail,
                           Ref<Sprite> sprite, std::function<void()> back, bool isWeapon, bool isUpGradeTag,
                           bool isRotate, bool isScale, ChooseType loaderType) {
  Fill(name, detail, sprite, std::move(back));
  upGradeTag->SetActive(isWeapon && isUpGradeTag);
  itemLevel->SetText(LevelCaption(level));
  // The caption is hidden only for a weapon that is not an upgrade.
  itemLevel->node().SetActive(!isWeapon || isUpGradeTag);
  if (isRotate) itemImage->node().SetLocalRotation(kIconTilt);
  // An icon with a share of 0.5 is scaled by 0.8 / 0.5 = 1.6, which brings it to 0.8 of the width.
  if (isScale) ScaleIcon(kFittedIconShare / ShareOfParentWidth(*itemImage));
  // This multiplies with the fitting above: a fitted icon on an upgrade from a weapon box ends at
  // 0.8 * 0.8 = 0.64 of the width.
  if (loaderType == ChooseType::weaponChoose && isUpGradeTag) ScaleIcon(kBoxUpgradeIconScale);
}

void ChooseLoader::Fill(std::string_view name, std::string_view detail, Ref<Sprite> sprite,
                        std::function<void()> back) {
  node().SetActive(true);
  adTag->SetActive(false);
  noneAdTag->SetActive(true);
  itemName->SetText(LocalizationMgr::GetString(name));
  itemDetail->SetText(detail);
  itemImage->sprite = sprite;
  // A card can be filled again, so the tilt and scale of the previous filling are undone here.
  itemImage->node().SetLocalRotation(0);
  itemImage->SetNativeSize();

  onGetAction = std::move(back);
  // Without the Clear, a card filled twice would run OnPressed twice for one press, and so take
  // its reward twice.
  chooseButton->onClick.Clear();
  chooseButton->onClick.Add(this, &ChooseLoader::OnPressed);
}

// Works on the current size, so repeated calls add up until SetNativeSize resets it.
void ChooseLoader::ScaleIcon(float factor) { itemImage->rect().SetSize(itemImage->rect().Size() * factor); }

void ChooseLoader::OnPressed() {
  OnClickGetBtn();
  KXMusicMgr::Instance()->PlaySound2D("buy", false, 1);
}

void ChooseLoader::OnClickGetBtn() {
  // The action may be empty; the window closes all the same.
  if (onGetAction) onGetAction();
  UIManager::Instance()->HideWindow<Panel_BuffChoose>();
}
