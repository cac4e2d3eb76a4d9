#pragma once

#include "engine/scene/template.h"

namespace vorrel {

/// Marks the place of the stuck head. Its first child, which starts inactive, is the grit that trickles from the holes.
const Template& StickMarker();

} // namespace vorrel
