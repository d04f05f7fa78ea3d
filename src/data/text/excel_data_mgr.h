#pragma once

#include "data/text/string_table.h"
#include "framework/core/kx_singleton.h"

// Reads the binary string table at start-up and hands its texts to LocalizationMgr.
class ExcelDataMgr : public KXSingleton<ExcelDataMgr> {
 public:
  const table::Table& Config() const { return config; }

  // A bad header is logged and leaves every language empty; a missing file or a value cut short is a
  // ContentError.
  void InitData();
  void ProcessLanguage();

 protected:
  void OnInit() override { InitData(); }

 private:
  table::Table config;
};
