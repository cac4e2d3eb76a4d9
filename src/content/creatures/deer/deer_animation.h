/*
 * Gives the deer its complete set of animation states and transitions.
 */
#pragma once

#include "engine/animation/animator_controller.h"

namespace vorrel {

ControllerPtr DeerAnimation();

} // namespace vorrel
