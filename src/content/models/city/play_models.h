#pragma once

#include "content/models/city/structure.h"

/// What stands in the park and the school yard.
namespace vorrel::models {

Structure Swings();
Structure Slide();
Structure Seesaw();
Structure Roundabout();
Structure Goal();
/// A 4 m stretch of the low boards round the ball pitch, which keep the ball in and let the deer step over.
Structure PitchBoard();
Structure PicnicTable();
Structure SchoolDesk();
Structure Blackboard();

/// A roof on four posts over a ring of that radius.
Structure SumoCanopy(float radius);

/// Shallow water with reeds and lilies inside a stony bank, and a footbridge from west to east.
Structure Pond(float radius);
constexpr float pondWaterLevel = 0.08f; ///< The pond's surface above its foot.

} // namespace vorrel::models
