#include "engine/assets/file_damage.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "platform/common/process.h"

namespace {

// Baked files, written by the font subsetter and the PNG encoder, each cut or changed in a few places. The
// last bytes of a font may be padding that belongs to no table.
TEST(FileDamage, IsFoundInFontsAndPicturesByTheirOwnChecksums) {
  using Check = std::optional<std::string> (*)(std::string_view);
  struct File {
    const char* path;
    Check check;
    std::string cutShort;
    std::string changed;
  };
  const File files[] = {
      {"Fonts/Latin.ttf", FontDamage, "the font is cut short", "the font's table '"},
      {"Fonts/Japanese.otf", FontDamage, "the font is cut short", "the font's table '"},
      {"Atlas/Menu.0.png", PictureDamage, "the picture is cut short", "the picture is damaged"},
  };
  for (const auto& [path, check, cutShort, changed] : files) {
    const std::string sound = ReadFile(AssetFolderBesideProgram() + "/" + path).value();
    EXPECT_EQ(check(sound), std::nullopt) << path;
    for (const size_t kept : {sound.size() - 4, sound.size() / 2, size_t{20}}) {
      EXPECT_EQ(check(sound.substr(0, kept)), cutShort) << path << " cut to " << kept;
    }
    for (const size_t at : {sound.size() / 3, sound.size() - 8}) {
      std::string damaged = sound;
      damaged[at] ^= 0x10;
      EXPECT_TRUE(check(damaged).value_or("").starts_with(changed)) << path << " changed at " << at;
    }
    EXPECT_TRUE(check("").has_value()) << path;
    EXPECT_TRUE(check(std::string(sound.size(), 'x')).has_value()) << path;
  }
}

}  // namespace
