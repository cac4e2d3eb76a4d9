#pragma once

#include "engine/scene/layer.h"

namespace vorrel::physics {

/// The layers whose colliders block, or set off, those of this one. It is mutual. Queries go by their own mask.
LayerMask LayersMeeting(Layer layer);

} // namespace vorrel::physics
