#pragma once

#include "engine/scene/scene.h"

namespace vorrel::city {

/// What differs from one visit to the square to the next: which planters stand along its west side and what grows in
/// each, and who is selling balloons by the fountain today.
void AddStreetVariety(Scene& scene);

} // namespace vorrel::city
