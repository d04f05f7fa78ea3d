#include "bake/check/content_check.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_player.h"
#include "engine/scene/node.h"
#include "ui/controls/localization_text.h"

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

}  // namespace

void CheckGameRules(ContentCheck& check) {
  CheckFirstClips(check);
  CheckTables(check);
  CheckTextKeys(check);
}
