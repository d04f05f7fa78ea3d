/*
 * Reads arbitrary bytes as a profile or a string table and checks that whatever was accepted
 * survives a write and a second read. A refusal through the reader's own error type is a normal
 * result; a mismatch afterwards goes to Fault, which aborts so that the fuzzer notices.
 */
#include "inputs.h"

#include <fmt/core.h>

#include <cstdlib>
#include <optional>

#include "data/profile/profile_json.h"
#include "data/profile/profile_repair.h"
#include "data/text/localization_mgr.h"
#include "data/text/string_table.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/common/temporary_folder.h"
#include "platform/headless/headless_platform.h"

namespace {

[[noreturn]] void Fault(std::string_view what) {
  fmt::print(stderr, "fault: {}\n", what);
  std::abort();
}

// The languages live in the world.
void EnsureWorld() {
  // Statics are destroyed in reverse order, so the world goes before the platform and the folder
  // it relies on.
  static TemporaryFolder folder;
  static HeadlessPlatform platform(folder.Path(), folder.Path());
  static std::optional<World> world;
  if (world) return;
  world.emplace(platform.AsDevices());
  Log::SetOutputEnabled(false);
}

GameData Repaired(std::string_view text) {
  GameData data = ProfileFromJson(text);
  data.Init();
  RepairValues(data);
  return data;
}

void UseLanguages(const table::Table& strings) {
  // The languages are shared between inputs; without this, keys of an earlier input would remain.
  LocalizationMgr::Clear();
  const std::vector<LanguageName> languages = EnumMembers<LanguageName>();
  for (table::languageDefine row : strings.language) {
    for (const LanguageName language : languages)
      LocalizationMgr::AddLanguage(EnumName(language), row.ID, row.In(language));
  }
  for (const table::languageDefine& row : strings.language) {
    LocalizationMgr::FindString(row.ID);
    LocalizationMgr::Format(row.ID, "7");
    LocalizationMgr::DynamicAddKeyToAllLauguage(row.ID, row.ID + ".copy", "{0}");
  }
}

}  // namespace

bool ReadProfileText(std::string_view text) {
  GameData data;
  try {
    data = Repaired(text);
  } catch (const ProfileError&) {
    return false;
  }
  const std::string saved = ProfileToJson(data);
  try {
    // The comparison is with the first saved text, not with the input, because repairs may change
    // the input. Repairing a second time must change nothing.
    if (ProfileToJson(Repaired(saved)) != saved) Fault("a saved profile reads back otherwise: " + saved);
  } catch (const ProfileError& error) {
    Fault(fmt::format("a saved profile cannot be read back: {}: {}", error.what(), saved));
  }
  return true;
}

void ReadStringTable(std::string_view bytes) {
  EnsureWorld();
  try {
    table::Reader file(bytes);
    table::Table strings;
    // This result is thrown away; the pass just has to end normally or with a ReadError.
    if (file.ReadHeader("") == table::HeaderResult::Ok) table::Table::Deserialize(strings, file);
  } catch (const table::ReadError&) {
  }

  table::Table strings;
  try {
    table::Reader body(bytes);
    table::Table::Deserialize(strings, body);
  } catch (const table::ReadError&) {
    return;
  }
  const std::string written = strings.Serialize();
  table::Reader again(written);
  table::Table reread;
  if (again.ReadHeader(table::Table::GetBuildID()) != table::HeaderResult::Ok)
    Fault("a written table has a bad header");
  // Outside any try: a ReadError on the table's own output escapes as a failure.
  table::Table::Deserialize(reread, again);
  if (reread.language != strings.language) Fault("a written table reads back otherwise");
  UseLanguages(strings);
}
