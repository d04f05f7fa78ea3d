#pragma once

#include "data/text/string_table.h"
#include "framework/core/kx_singleton.h"

// Reads the binary string table at start-up and hands its texts to LocalizationMgr.
class ExcelDataMgr : public KXSingleton<ExcelDataMgr> {
 public:
  const table::Table& Config() const { return config; }

  // A bad header is logged and leaves every language empty; a value cut short throws a table::ReadError.
  void InitData();
  void ProcessLanguage();

 protected:
  void OnInit() override { InitData(); }

 private:
  table::Table config;
};
