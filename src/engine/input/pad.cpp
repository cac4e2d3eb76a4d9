/*
 * Latches what was fed to a pad into one frame's state, and tells whether the player used it.
 */
#include "engine/input/pad.h"

namespace vorrel {

void Pad::Rumble(float low, float high, float seconds)
{
    if (rumbleMotors)
        rumbleMotors(low, high, seconds);
}

void Pad::ReleaseAll()
{
    for (Switch& button : buttons)
        button.Set(false);
    fedLeftStick = {};
    fedRightStick = {};
}

bool Pad::BeginFrame()
{
    // Compared before the fed sticks are copied below. A stick held still or back at rest is not a
    // new use.
    bool wasUsed = (fedLeftStick != leftStick && fedLeftStick != Vec2()) ||
                   (fedRightStick != rightStick && fedRightStick != Vec2());
    for (Switch& button : buttons) {
        button.BeginFrame();
        wasUsed = wasUsed || button.State().wentDown;
    }
    lastLeftStick = leftStick;
    leftStick = fedLeftStick;
    rightStick = fedRightStick;
    return wasUsed;
}

} // namespace vorrel
