#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

class Sprite;
class UIButton;
class UIImage;
class UIText;

// What dealt the cards: a weapon box or a level-up.
NAMED_ENUM(ChooseType, weaponChoose, skillChoose);

struct ChooseLoaderBackground {
  void Describe(Fields& fields);

  ChooseType type = ChooseType::weaponChoose;
  Ref<Sprite> Image_Bg;
  Ref<Sprite> Image_Loader;
};

// A card's row of stars.
class StarLoader final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  // Of an upgrade's `num` stars the last is the one to be gained, and is set apart.
  void SetData(int num, bool isUpgrade);

 private:
  Ref<Node> loader;  // the stars' parent
  std::vector<Ref<UIImage>> starList;
  Ref<Sprite> star_Light;
  Ref<Sprite> star_Dark;
  Ref<Sprite> star_Null;
};

// One card of the level-up window.
class ChooseLoader final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  // Fills and shows the card. `name` is a key of the string table and `detail` a finished text. No card
  // costs a video, whatever `isAdBtn` says.
  void SetData(bool isAdBtn, int level, std::string_view name, std::string_view detail, Ref<Sprite> sprite,
               std::function<void()> back, bool isWeapon, bool isUpGradeTag, bool isRotate, bool isScale,
               ChooseType loaderType);
  // With a level caption, a tilted icon and one fitted to its tile, as asked.
  void SetData(bool isAdBtn, std::string_view level, std::string_view name, std::string_view detail,
               Ref<Sprite> sprite, std::function<void()> back, bool isWeapon, bool isUpGradeTag,
               bool isRotate, bool isScale, ChooseType loaderType);
  // Takes the card and closes the window.
  void OnClickGetBtn();

  std::function<void()> onGetAction;
  Ref<UIButton> chooseButton;

 private:
  void Fill(std::string_view name, std::string_view detail, Ref<Sprite> sprite, std::function<void()> back);
  void ScaleIcon(float factor);
  void OnPressed();

  std::vector<ChooseLoaderBackground> chooseLoaderBackgroundList;
  Ref<UIImage> loader;
  Ref<UIText> itemLevel;
  Ref<UIText> itemName;
  Ref<UIText> itemDetail;
  Ref<UIImage> itemImage;
  Ref<Node> upGradeTag;
  Ref<Node> adTag;
  Ref<Node> noneAdTag;
  Ref<StarLoader> starLoader;
};
