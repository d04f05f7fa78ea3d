// What nearly every source file of the game needs of the engine. Headers include only what they use.
#pragma once

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/world_local.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
