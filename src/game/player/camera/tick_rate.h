#pragma once

#include "engine/time/clock.h"

namespace vorrel {

/// How many ticks of the game's usual frame rate, 30 a second, this frame stands for. The camera's turn and shake are
/// given per such tick, and so feel the same at any rate.
inline float TicksInFrame()
{
    return Time().Delta() * 30.0f;
}

} // namespace vorrel
