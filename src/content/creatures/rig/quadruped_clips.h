#pragma once

#include "content/creatures/rig/gait.h"
#include "engine/animation/animator_controller.h"

namespace vorrel {

/// Idle, walk, trot, canter and gallop, by rising speed.
std::vector<BlendTree::Child> QuadrupedGaits(const Anatomy& anatomy);

/// The controller of a four-legged enemy, which rears up and comes down with its head and front feet.
ControllerPtr QuadrupedController(const Anatomy& anatomy);

} // namespace vorrel
