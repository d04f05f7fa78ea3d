// The two summaries of a run that the pause and result windows share. Their fields are described as
// those of the window that holds them.
#pragma once

#include "screens/run/loaders.h"

class UIGrid;

// The stats raised and the weapons carried, in two grids of six.
class BackpackSummary {
 public:
  void Describe(Fields& fields);
  void Rebuild() const;

 private:
  void AddCell(UIGrid& group, int level, Ref<Sprite> icon, bool isWeapon) const;
  void Pad(UIGrid& group, int usedSlots) const;

  Ref<LevelLoader> loader;  // the cell to copy
  Ref<Node> LoaderBg;       // the empty slot to copy
  Ref<UIGrid> skillGroup;
  Ref<UIGrid> weaponGroup;
  Ref<UIText> countText;
};

// The gold found and the monsters killed.
class TallySummary {
 public:
  void Describe(Fields& fields);
  void Show(int gold, int kill) const;

 private:
  Ref<GetItemLoader> getGoldLoader;
  Ref<UIText> KillText;
  Ref<Sprite> GoldImg;
};
