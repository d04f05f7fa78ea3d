#pragma once

#include "engine/core/enum_names.h"

// A member's name is also its column in the string table and its key in LocalizationMgr.
NAMED_ENUM(LanguageName, c_english, c_chs, c_cht, c_japanese, c_korean, c_thai, c_vietnamese, c_indonesia,
           c_spanish, c_portuguese, c_french, c_russian, c_german);
