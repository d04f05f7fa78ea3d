/*
 * Merges the YAML text files, one for each language, into a single string table and plans the job
 * that writes it as Config.bytes. English is read first and fixes the rows; the other files only
 * fill their own column in those rows, found by key. A gap, a stray key, an unknown language or a
 * missing file throws a BakeError, so nothing is written from an incomplete set.
 */
#include <fmt/format.h>

#include <map>
#include <set>
#include <vector>

#include "bake/core/yaml.h"
#include "bake/steps/steps.h"
#include "data/text/string_table.h"

namespace {

using enum LanguageName;

// Keyed by file name without extension. It also serves as the list of languages that must be
// present, so a new entry here makes its file compulsory.
const std::map<std::string, LanguageName> kLanguageOfFile{
    {"en", c_english}, {"zh_CN", c_chs},     {"zh_TW", c_cht},    {"ja", c_japanese}, {"ko", c_korean},
    {"th", c_thai},    {"vi", c_vietnamese}, {"id", c_indonesia}, {"es", c_spanish},  {"pt", c_portuguese},
    {"fr", c_french},  {"ru", c_russian},    {"de", c_german}};

// Hands each pair to the action, with the key's line for error messages. The action may throw to
// stop the walk.
template <class Action>
void ForEachText(const Path& file, Action action) {
  const YAML::Node texts = ParseYamlFile(file);
  if (!texts.IsMap()) throw BakeError(file, 0, "expected keys with their texts");
  for (const auto& entry : texts) {
    const int line = LineOf(entry.first);
    if (!entry.first.IsScalar() || !entry.second.IsScalar()) {
      throw BakeError(file, line, "expected a key and a text; quote one that starts with a brace");
    }
    action(entry.first.Scalar(), entry.second.Scalar(), line);
  }
}

// Names each key of English that `file` has no text for, with its line in English.
void RequireEveryKey(const Path& file, const Path& english, const std::vector<int>& lineOfRow,
                     const table::Table& strings, const std::vector<bool>& given) {
  // Gaps are gathered first, so one error lists them all.
  std::string missing;
  for (size_t row = 0; row < given.size(); ++row) {
    if (!given[row])
      missing += fmt::format("\n  {}:{}: {}", english.string(), lineOfRow[row], strings.language[row].ID);
  }
  if (!missing.empty()) throw BakeError(file, 0, "has no text for these keys of en.yaml:" + missing);
}

// English lists the keys. Every other language has a file with a text for each of them, and no other key.
table::Table ReadTexts(const Path& english, const Paths& files) {
  table::Table strings;
  std::map<std::string, size_t> rowOfKey;
  std::vector<int> lineOfRow;
  ForEachText(english, [&](const std::string& key, const std::string& text, int line) {
    rowOfKey[key] = strings.language.size();
    lineOfRow.push_back(line);
    table::languageDefine& row = strings.language.emplace_back();
    row.ID = key;
    row.In(c_english) = text;
  });

  // Holds English from the start, as its file is skipped in the loop below.
  std::set<LanguageName> read{c_english};
  for (const Path& file : files) {
    const auto language = kLanguageOfFile.find(file.stem());
    if (language == kLanguageOfFile.end()) throw BakeError(file, 0, "this is none of the game's languages");
    if (language->second == c_english) continue;
    read.insert(language->second);

    // Marks rows, not texts, so a key with an empty text still counts as given.
    std::vector<bool> given(strings.language.size());
    ForEachText(file, [&](const std::string& key, const std::string& text, int line) {
      const auto row = rowOfKey.find(key);
      if (row == rowOfKey.end()) throw BakeError(file, line, "en.yaml has no key '" + key + "'");
      strings.language[row->second].In(language->second) = text;
      given[row->second] = true;
    });
    RequireEveryKey(file, english, lineOfRow, strings, given);
  }

  for (const auto& [code, language] : kLanguageOfFile) {
    if (!read.contains(language)) throw BakeError(english.parent_path() / (code + ".yaml"), 0, "is missing");
  }
  return strings;
}

}  // namespace

void PlanStrings(Plan& plan) {
  const Paths files = FilesBelow(plan.Content("strings"), ".yaml");
  if (files.empty()) return;
  plan.BakedBy(
      {"tools/bake/steps/strings.cpp", "src/data/text/string_table.cpp", "src/data/text/string_table.h"});
  // The lambda holds copies of the paths, so it does not depend on this function's locals when the
  // job runs.
  plan.Add({"Config.bytes", files, [files, english = plan.Content("strings/en.yaml")](JobOutput& output) {
              output.Write("Config.bytes", ReadTexts(english, files).Serialize());
            }});
}
