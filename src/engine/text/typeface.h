#pragma once

#include <array>
#include <string_view>

// The shipped font files. Chinese, Japanese and Korean share many characters but draw them differently,
// so each has a face of its own.
enum class Typeface { Latin, Thai, SimplifiedChinese, TraditionalChinese, Japanese, Korean };

// Resource paths, in the order of `Typeface`.
inline constexpr std::array<std::string_view, 6> kTypefacePaths = {
    "Fonts/Latin.ttf",    "Fonts/Thai.ttf",   "Fonts/SimplifiedChinese.otf", "Fonts/TraditionalChinese.otf",
    "Fonts/Japanese.otf", "Fonts/Korean.otf",
};
