#pragma once

#include "engine/scene/template.h"

namespace vorrel {

/// A sword lying on the ground, for the human to grab.
const Template& KatanaTemplate();

/// A light sword that hangs in the air, glowing, until the human first grabs it.
const Template& LightsaberTemplate();

} // namespace vorrel
