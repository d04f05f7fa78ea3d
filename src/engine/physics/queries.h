#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

// Replaces the contents of `found` with the colliders, triggers included, that overlap the circle now,
// in the order in which they came into play.
void OverlapCircle(Vec2 center, float radius, std::vector<Collider*>& found, LayerMask layers = {});
