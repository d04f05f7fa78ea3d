#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether a shipped binary file still holds every byte as it was written, by the checksums that its own
// format carries. A font or a picture that is cut short or changed is otherwise found only when it is
// drawn, and then shows nothing. Each answers what is wrong, or nothing when the file is sound.

// An OpenType or TrueType font: every table lies within the file and matches its checksum.
std::optional<std::string> FontDamage(std::string_view bytes);

// A PNG picture: every chunk up to the end matches its CRC.
std::optional<std::string> PictureDamage(std::string_view bytes);
