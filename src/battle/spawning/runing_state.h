/*
 * Names the states that switch spawning on and off.
 */
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(RuningState, running, stopping, none);
