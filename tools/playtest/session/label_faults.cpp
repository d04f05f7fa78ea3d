/*
 * Walks the labels of the scene and checks the text of each shown one against its layout and the
 * language table. The table is read afresh on each call, so a change of language in between is
 * followed.
 */
#include "playtest/session/label_faults.h"

#include <fmt/core.h>

#include <set>

#include "data/text/excel_data_mgr.h"
#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"

namespace {

// The keys whose text in the current language reads otherwise, so that a label showing one shows a key.
std::set<std::string, std::less<>> KeysThatDifferFromTheirText() {
  std::set<std::string, std::less<>> keys;
  const LanguageName language = LocalizationMgr::GetCurrentLanguageType();
  for (table::languageDefine row : ExcelDataMgr::Instance()->Config().language) {
    // A row whose text equals its ID is left out, since a label showing it is right either way: an
    // ID "OK" that reads "OK" is no fault.
    if (row.In(language) != row.ID) keys.insert(row.ID);
  }
  return keys;
}

bool IsShown(UIText& label) {
  const UICanvas* canvas = UICanvas::Of(label.node());
  // A label in play can still be unseen: through its own color, a canvas that is missing or out of
  // play, or the alpha of its context.
  return label.IsInPlay() && label.color.a > 0 && canvas && canvas->IsInPlay() &&
         ContextOf(label.node()).alpha > 0;
}

}  // namespace

std::vector<std::string> LabelFaults() {
  const auto keys = KeysThatDifferFromTheirText();
  std::vector<std::string> faults;
  for (Node* root : TheScene().Roots()) {
    for (UIText* label : root->GetAllBelow<UIText>()) {
      if (!IsShown(*label) || label->Text().empty()) continue;
      const std::string& text = label->Text();
      const TextLayout& layout = label->Layout();
      // The tests do not exclude each other, so one label can add several lines, such as a long
      // text that both overflows and lacks its value.
      if (layout.overflows) faults.push_back(fmt::format("overflows: {}", text));
      if (layout.missingGlyphs > 0)
        faults.push_back(fmt::format("{} glyphs missing: {}", layout.missingGlyphs, text));
      // The whole text must equal a key; one inside a longer sentence is not reported.
      if (keys.contains(text)) faults.push_back(fmt::format("a key: {}", text));
      if (text.find("{0}") != std::string::npos) faults.push_back(fmt::format("no value: {}", text));
    }
  }
  return faults;
}
