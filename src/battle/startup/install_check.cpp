/*
 * Checks the shipped files in two passes that share the set of text keys. CheckFiles reads the
 * fonts, atlases and string table straight from the asset folder and fills that set; CheckTables
 * later runs the rules over the loaded tables and uses the set to tell whether a text exists. The
 * order is therefore fixed: with the set still empty, every text would count as absent. The first
 * fault found throws and ends the pass.
 */
#include "battle/startup/install_check.h"

#include <filesystem>

#include "data/config/boss_config.h"
#include "data/config/config_controller.h"
#include "data/config/item_config.h"
#include "data/config/monster_config.h"
#include "data/config/player_config.h"
#include "data/config/rank_config.h"
#include "data/config/skill_config.h"
#include "data/config/table_rules.h"
#include "data/config/wave_config_time.h"
#include "data/config/weapon_config.h"
#include "data/config/weapon_upgrade_config.h"
#include "data/text/string_table.h"
#include "engine/assets/asset.h"
#include "engine/assets/file_damage.h"
#include "engine/core/errors.h"
#include "engine/devices/devices.h"
#include "engine/graphics/atlas_file.h"
#include "engine/text/typeface.h"

namespace {

namespace fs = std::filesystem;

constexpr char kStringTable[] = "Config.bytes";

AssetFile Shipped(const std::string& name) {
  return {.name = name, .diskPath = TheDevices().assetFolder + "/" + name};
}

// `damage` takes the file's bytes and answers with a description of the fault, or with nothing
// when the file is sound.
template <class Check>
void CheckFile(const std::string& name, Check damage) {
  if (const std::optional<std::string> fault = damage(Shipped(name).ReadBytes())) {
    throw ContentError(name + ": " + *fault);
  }
}

// Their names from the asset folder, such as "Atlas/MainUI.atlas", sorted.
std::set<std::string> AtlasNames() {
  const fs::path root = TheDevices().assetFolder;
  // A set, so that the atlases are checked in the same order whatever order the file system lists
  // them in, and the same fault is reported first.
  std::set<std::string> names;
  std::error_code missing;  // no folder, no atlases; a font is missing all the same
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missing)) {
    if (entry.path().extension() == ".atlas")
      names.insert(entry.path().lexically_relative(root).generic_string());
  }
  return names;
}

}  // namespace

void InstallCheck::CheckFiles() {
  for (const std::string_view font : kTypefacePaths) CheckFile(std::string(font), FontDamage);
  for (const std::string& atlas : AtlasNames()) CheckAtlas(atlas);
  ReadTextKeys();
}

void InstallCheck::CheckAtlas(const std::string& name) const {
  AtlasFile atlas;
  // Covers only the reading of the atlas itself. Its pictures are checked outside, so that their
  // errors carry their own names and not the atlas's.
  try {
    atlas = AtlasFile::Parse(Shipped(name).ReadBytes());
  } catch (const std::runtime_error& fault) {
    throw ContentError(name + ": " + fault.what());
  }
  // Pages are named relative to their atlas: a page "MainUI.png" of "Atlas/MainUI.atlas" is
  // checked as "Atlas/MainUI.png".
  const std::string folder = fs::path(name).parent_path().generic_string();
  for (const AtlasFile::Page& page : atlas.pages) CheckFile(folder + "/" + page.file, PictureDamage);
}

void InstallCheck::ReadTextKeys() {
  const std::string bytes = Shipped(kStringTable).ReadBytes();
  table::Table texts;
  try {
    table::Reader reader(bytes);
    if (reader.ReadHeader(table::Table::GetBuildID()) != table::HeaderResult::Ok) {
      // Thrown inside the `try`, so that a failed header and a failed read both leave as a
      // ContentError with the file's name.
      throw table::ReadError("the string table fails its own check");
    }
    table::Table::Deserialize(texts, reader);
  } catch (const table::ReadError& fault) {
    throw ContentError(std::string(kStringTable) + ": " + fault.what());
  }
  for (const table::languageDefine& row : texts.language) textKeys.insert(row.ID);
}

void InstallCheck::CheckTables() const {
  const ConfigController& config = *ConfigController::Instance();
  const RuledTables tables{*config.waveConfig_Time,  *config.monsterConfig,       *config.bossConfig,
                           *config.WeaponConfig,     *config.WeaponUpGradeConfig, *config.WeaponResConfig,
                           *config.playerDataConfig, *config.cardConfig,          *config.SkillUpGradeConfig,
                           *config.rankConfig,       *config.breakAbleItemConfig, *config.itemConfig};
  // The set's transparent comparison lets it search by `string_view` without building a string for
  // each key.
  const auto hasText = [this](std::string_view key) { return textKeys.contains(key); };
  for (const TableRule& rule : TableRules(tables, hasText)) {
    try {
      rule.check();
    } catch (const std::exception& fault) {
      throw ContentError(rule.file + ": " + fault.what());
    }
  }
}
