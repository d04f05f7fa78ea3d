#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

class UIButton;

NAMED_ENUM(SettingType, Music, Sound);

// The switch for the music or the sound effects. Its state is a flag of the profile.
class MusicItemUI : public Component {
 public:
  void Describe(Fields& fields) override;
  void Refresh();
  void OnClickItem();

 protected:
  void Created() override;

 private:
  bool& Flag() const;

  SettingType itemType = SettingType::Music;
  Ref<UIButton> onClickBtn;
  Ref<Node> enableRoot;
  Ref<Node> disableRoot;
};
