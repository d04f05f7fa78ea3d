#include "bake/check/content_check.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_player.h"
#include "engine/scene/node.h"

namespace {

void CheckFirstClips(ContentCheck& check) {
  for (const auto& [path, root] : check.Templates()) {
    for (const RigPlayer* player : root->GetAllBelow<RigPlayer>()) {
      const Rig* rig = player->GetRig();
      const std::string& clip = player->FirstClip();
      if (rig && !clip.empty() && !rig->FindClip(clip)) {
        check.Report(path + ".yaml", "the rig " + rig->name + " has no clip '" + clip + "'");
      }
    }
  }
}

}  // namespace

void CheckGameRules(ContentCheck& check) {
  CheckFirstClips(check);
  CheckTables(check);
}
