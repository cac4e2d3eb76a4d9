#pragma once

#include "content/creatures/rig/anatomy.h"
#include "engine/animation/animator_state.h"

namespace vorrel {

/// Three bounds a second, made for that speed over the ground: it boxes, butts and bucks.
BlendTree::Child DeerAttackClip(const Anatomy& anatomy, float speed);

} // namespace vorrel
