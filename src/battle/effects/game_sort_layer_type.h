#pragma once

#include "engine/core/enum_names.h"

// The battle's sorting layers, back to front. None leaves an effect on the layer that it has.
NAMED_ENUM(GameSortLayerType, None, Ground, GroundEffect, GroundItem, Character, Bullet, SceneEffect,
           FloatingText);
