/*
 * Advances both times once a frame, then hands out the game time in fixed steps.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace vorrel {

void Clock::BeginFrame(double realSeconds)
{
    const double gameSeconds = std::min(realSeconds, double(longestFrame)) * scale;
    ++frame;
    realDelta = float(realSeconds);
    realTime += realSeconds;
    gameDelta = float(gameSeconds);
    gameTime += gameSeconds;
}

bool Clock::NextStep()
{
    // With 0.05 s owed, two steps of 0.02 run and 0.01 stays for the next frame.
    inStep = scale > 0.0f && steppedTime + stepLength <= gameTime;
    if (inStep) {
        steppedTime += stepLength;
        ++stepCount;
    }
    return inStep;
}

} // namespace vorrel
