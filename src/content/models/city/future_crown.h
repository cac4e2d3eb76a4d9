#pragma once

#include "content/models/city/structure.h"

namespace vorrel::models {

/// Storeys that the future adds on a flat roof: a setback block with bands of light, a lit cornice and a mast with a
/// beacon. Its plan is 1 m square, to be scaled to the roof; its height is in metres. `accent` 0 shines cyan, 1
/// magenta.
Structure FutureCrown(int accent);

} // namespace vorrel::models
