#pragma once

#include "content/models/city/structure.h"

/// What stands about in the works and on the docks.
namespace vorrel::models {

Structure Barrier(); ///< 3 m long.
Structure PipeStack();
Structure CableDrum();
Structure Transformer();

} // namespace vorrel::models
