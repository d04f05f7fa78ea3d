// The widgets that most windows use, for their source files.
#pragma once

#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_group.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/ui_rect.h"
#include "engine/widgets/ui_text.h"
