#pragma once

#include "engine/scene/template.h"

namespace vorrel {

/// An object with a SkyCycleManager.
Template SkyCycleManagerTemplate();

/// An object with the DayNightCycle of a clear day in the present.
Template DayNightCycleTemplate();

/// An object with the DayNightCycle of the future's indigo days.
Template FutureDayNightCycleTemplate();

} // namespace vorrel
