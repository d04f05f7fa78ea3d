#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine,
           InOutSine, InBack, OutBack);

// How far the value has come when `share` of the time has passed. 0 gives 0 and 1 gives 1.
float Eased(Ease ease, float share);
