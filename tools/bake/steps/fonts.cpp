#include "bake/steps/fonts.h"

#include <hb-subset.h>

#include <memory>

#include "bake/steps/steps.h"
#include "engine/text/utf8.h"

namespace {

struct InstalledFont {
  const char* file;
  unsigned face = 0;
};

constexpr const char* kCjkFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// In the order of `Typeface`.
constexpr std::array<InstalledFont, kTypefacePaths.size()> kInstalledFonts{{
    {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf"},
    {kCjkFile, 2},
    {kCjkFile, 3},
    {kCjkFile, 0},
    {kCjkFile, 1},
}};

// Kept whole: they are small, and the system's own texts and the shaping of accents need more of them
// than the content shows.
constexpr std::pair<char32_t, char32_t> kAlphabets[] = {
    {0x0020, 0x017F},  // Latin
    {0x0300, 0x0323},  // accents
    {0x0400, 0x045F},  // Cyrillic
    {0x0E00, 0x0E7F},  // Thai
    {0x1EA0, 0x1EF9},  // Vietnamese
    {0x2000, 0x203A},  // spaces, dashes and quotation marks
};

template <class T>
auto Owned(T* object, void (*destroy)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

void BakeFonts(const Paths& texts, JobOutput& output) {
  CharacterSet characters;
  for (const Path& file : texts) CollectCharacters(ReadWholeFile(file), characters);
  for (size_t i = 0; i < kTypefacePaths.size(); ++i) {
    output.Write(std::string(kTypefacePaths[i]), CutFont(static_cast<Typeface>(i), characters));
    output.DependOn(kInstalledFonts[i].file);
  }
}

}  // namespace

void CollectCharacters(std::string_view utf8, CharacterSet& characters) {
  while (!utf8.empty()) {
    // ASCII is among the alphabets, and is nearly all that passes through here.
    if (const char32_t character = TakeCharacter(utf8); character > 0x7F) characters.insert(character);
  }
}

std::string CutFont(Typeface typeface, const CharacterSet& characters) {
  const InstalledFont& installed = kInstalledFonts[static_cast<size_t>(typeface)];
  const auto file = Owned(hb_blob_create_from_file_or_fail(installed.file), hb_blob_destroy);
  if (!file) throw BakeError(installed.file, 0, "the font is not installed; run scripts/setup");
  const auto face = Owned(hb_face_create(file.get(), installed.face), hb_face_destroy);

  const auto request = Owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  hb_subset_input_set_flags(request.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
  hb_set_t* kept = hb_subset_input_unicode_set(request.get());
  for (char32_t character : characters) hb_set_add(kept, character);
  if (typeface == Typeface::Latin || typeface == Typeface::Thai) {
    for (const auto& [first, last] : kAlphabets) hb_set_add_range(kept, first, last);
  } else {
    // Each face already maps characters to its own region's forms; these tables would add all the others.
    hb_set_add(hb_subset_input_set(request.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), HB_TAG('G', 'S', 'U', 'B'));
    hb_set_add(kept, ' ');
  }

  const auto cut = Owned(hb_subset_or_fail(face.get(), request.get()), hb_face_destroy);
  if (!cut) throw BakeError(installed.file, 0, "the font cannot be cut down");
  const auto result = Owned(hb_face_reference_blob(cut.get()), hb_blob_destroy);
  unsigned length = 0;
  const char* bytes = hb_blob_get_data(result.get(), &length);
  return {bytes, length};
}

void PlanFonts(Plan& plan) {
  plan.BakedBy({"tools/bake/steps/fonts.cpp"});

  // Some texts, such as the console's captions, stand in the source code.
  Paths texts;
  for (const Path& folder :
       {plan.Content("strings"), plan.Content("templates"), plan.Content("config"), plan.Sources()}) {
    const Paths files = FilesBelow(folder);
    texts.insert(texts.end(), files.begin(), files.end());
  }
  plan.Add({"Fonts", texts, [texts](JobOutput& output) { BakeFonts(texts, output); }});

  const Path licence = plan.Content("fonts/LICENSE.txt");
  plan.Add({"Fonts/LICENSE.txt", {licence}, [licence](JobOutput& output) {
              output.Write("Fonts/LICENSE.txt", ReadWholeFile(licence));
            }});
}
