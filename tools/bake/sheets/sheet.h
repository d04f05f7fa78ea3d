#pragma once

#include "bake/art/sprite_image.h"

struct SheetOptions {
  std::string ground = "82C266";  // RRGGBB
  float scale = 0.5f;             // Picture pixels for each SVG pixel.
  int width = 1800;               // In picture pixels; the sheet is as tall as it needs to be.
  int frames = 8;                 // Of each clip.
  std::string only;               // Leaves out the sprites or clips whose names do not contain this.
};

// Contact sheets, drawn straight from the content folder with the texels that the game will get.
Bitmap DrawAtlasSheet(const Path& content, const std::string& atlas, const SheetOptions& options);
Bitmap DrawRigSheet(const Path& content, const std::string& rig, const SheetOptions& options);
