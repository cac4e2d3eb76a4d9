#pragma once

#include "content/models/city/structure.h"

namespace vorrel::models {

/// Detached houses in several shapes and colours, up to 10 m by 9. Each is named "House".
std::vector<Structure> Houses();

/// Pale, to be tinted.
Structure BeachHut();

} // namespace vorrel::models
