#pragma once

#include "content/models/city/structure.h"

namespace vorrel::models {

Structure RoundTree();
Structure BlossomTree();
Structure AppleTree();
Structure Poplar();
Structure Pine();
Structure Palm();
Structure Bush();
Structure Hedge(); ///< 4 m long.

/// A few flowers that can be walked through.
Structure Flowers();

/// A round stone tub in bloom.
Structure Planter();

Structure Rock();

} // namespace vorrel::models
