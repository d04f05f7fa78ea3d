// The rank tab's experience bar and stat rows.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/time/tween.h"

class UIImage;
class UIText;

class RankExperienceLoader : public Component {
 public:
  void Describe(Fields& fields) override;

  // At once. Without a requirement it shows the highest rank's full bar.
  void SetData(int nowEx, int needEx);
  // Runs full `time` times, once for each rank climbed, before it settles.
  void SetData(int nowEx, int needEx, int time);

 private:
  // Answers the share that it shows.
  float ShowNumbers(int nowEx, int needEx);
  void AppendFill(float fill, float seconds);

  Ref<UIText> detial;
  Ref<UIImage> bar;
  float experienceLoaderFillSpeed = 1;
  Tween barequence;
};

class RankValueLoader : public Component {
 public:
  void Describe(Fields& fields) override;

  // The name is a key of the string table.
  void SetData(std::optional<std::string_view> nameKey, std::optional<std::string_view> text);

 private:
  Ref<UIText> name;
  Ref<UIText> value;
};
