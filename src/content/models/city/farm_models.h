#pragma once

#include "content/models/city/structure.h"

namespace vorrel::models {

Structure Barn(); ///< 12 m by 16.
Structure Silo();
Structure Windmill();
Structure Haystack();
Structure Scarecrow();
Structure Trough();
Structure RailFence();   ///< 4 m long.
Structure PicketFence(); ///< 3 m long.

/// A row of vegetables, 6 m long, that can be walked through.
Structure CropRow(const Color& color);

} // namespace vorrel::models
