/*
 * Computes the position from a fixed start and the elapsed steps: with a period of 8, 2 seconds
 * give half the travel, 4 all of it.
 */
#include "game/player/human/moving_ledge.h"

#include "engine/time/clock.h"

namespace vorrel {

void MovingLedge::OnCreated()
{
    UpdateFromEx::OnCreated();
    start = Object().Position();
}

void MovingLedge::FixedUpdateMe()
{
    elapsed += Clock::stepLength;
    const float along = 0.5f - 0.5f * std::cos(2.0f * pi * elapsed / period);
    Object().SetPosition(start + travel * along);
}

} // namespace vorrel
