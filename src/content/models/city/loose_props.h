#pragma once

#include "content/models/city/structure.h"

/// Things that lie loose and can be kicked about.
namespace vorrel::models {

constexpr float crateSize = 0.9f;

Structure Crate();
Structure TrafficCone();
Structure Barrel();
Structure BeachBall();
Structure HayBale();

} // namespace vorrel::models
