#pragma once

#include "engine/scene/template.h"

namespace vorrel {

/// The deer with its ragdoll, its camera and the ears of the scene. Place it with its feet on the ground, facing where
/// the camera is to look first. The scene needs the common managers; the HUD and the effects are used when they are
/// there.
const Template& PlayerTemplate();

} // namespace vorrel
