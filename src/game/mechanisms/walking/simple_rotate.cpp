/*
 * Adds up an angle while arrow keys are held and applies it to the rotation stored on enabling.
 */
#include "game/mechanisms/walking/simple_rotate.h"

#include "engine/input/input_state.h"

namespace vorrel::strida {

void SimpleRotate::OnEnabled()
{
    UpdateFromEx::OnEnabled();
    initialRot = Object().Rotation();
}

void SimpleRotate::FixedUpdateMe()
{
    if (Input().KeyState(Key::Left).isHeld)
        angle -= angleStep;
    if (Input().KeyState(Key::Right).isHeld)
        angle += angleStep;
    // Rebuilt from initialRot, so rounding does not pile up over the steps.
    Object().SetRotation(initialRot * AngleAxis(angle, axis::up));
}

} // namespace vorrel::strida
