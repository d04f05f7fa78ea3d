/*
 * Loads the baked string table and copies it into LocalizationMgr, row by row and language by
 * language. InitData decodes the whole table before ProcessLanguage runs, so a table that fails
 * halfway hands over no texts.
 */
#include "data/text/excel_data_mgr.h"

#include "data/text/localization_mgr.h"
#include "engine/assets/resources.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"

void ExcelDataMgr::InitData() {
  const RawAsset* file = LoadResource<RawAsset>("Config");
  if (!file) throw ContentError("Config.bytes: the string table is missing");

  // Deserialize appends rows, so a second load has to start from an empty table.
  config = {};
  try {
    table::Reader reader(file->bytes);
    if (reader.ReadHeader(table::Table::GetBuildID()) != table::HeaderResult::Ok)
      return Log::Info("combine file crack!");
    table::Table::Deserialize(config, reader);
  } catch (const table::ReadError& error) {
    throw ContentError(std::string("Config.bytes: ") + error.what());
  }
  ProcessLanguage();
}

void ExcelDataMgr::ProcessLanguage() {
  const std::vector<LanguageName> languages = EnumMembers<LanguageName>();
  for (table::languageDefine& row : config.language) {
    for (const LanguageName language : languages)
      LocalizationMgr::AddLanguage(EnumName(language), row.ID, row.In(language));
  }
}
