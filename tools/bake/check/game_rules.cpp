#include <fmt/core.h>

#include "bake/check/content_check.h"
#include "data/config/weapon_config.h"
#include "data/weapon_kinds.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_player.h"
#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "ui/controls/localization_text.h"
#include "weapons/weapon_controller.h"

namespace {

void CheckFirstClips(ContentCheck& check) {
  for (const auto& [path, root] : check.Templates()) {
    for (const RigPlayer* player : root->GetAllBelow<RigPlayer>()) {
      const Rig* rig = player->GetRig();
      const std::string& clip = player->FirstClip();
      if (rig && !clip.empty() && !rig->FindClip(clip)) {
        check.ReportSetting(path, "clip", clip, "the rig " + rig->name + " has no clip '" + clip + "'");
      }
    }
  }
}

// A label whose key has no text shows the key itself.
void CheckTextKeys(ContentCheck& check) {
  for (const auto& [path, root] : check.Templates()) {
    for (const LocalizationText* label : root->GetAllBelow<LocalizationText>()) {
      const std::string& key = label->keyString();
      if (!key.empty() && !HasText(key)) {
        check.ReportSetting(path, "key", key, "strings/en.yaml has no key '" + key + "'");
      }
    }
  }
}

// A kind is in play once it has base stats or a place on the cards, and then every set of weapon slots needs
// its template.
void CheckWeaponSlots(ContentCheck& check) {
  const WeaponConfig* stats = LoadResource<WeaponConfig>("Config/WeaponConfig");
  if (!stats) return;  // the table check has reported it
  for (const auto& [path, root] : check.Templates()) {
    for (const WeaponController* slots : root->GetAllBelow<WeaponController>()) {
      for (const WeaponKind& kind : kWeaponKinds) {
        const bool inPlay = kind.cardPlace > 0 || stats->WeaponDict.Contains(kind.type);
        if (inPlay && !slots->TemplateOf(kind.type))
          check.Report(path,
                       fmt::format("{} has no template in {}", EnumName(kind.type), slots->node().name));
      }
    }
  }
}

}  // namespace

void CheckGameRules(ContentCheck& check) {
  CheckFirstClips(check);
  CheckTables(check);
  CheckWeaponSlots(check);
  CheckTextKeys(check);
}
