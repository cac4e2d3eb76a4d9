/*
 * Projects the left stick's last and current position on one direction and counts a menu step in
 * the frame where that projection crosses the threshold. A press of the matching arrow counts too.
 */
#include "game/core/stick_input_manager.h"

#include "game/core/input_utility.h"
#include "game/core/save_key_utility.h"

namespace vorrel {
namespace {

constexpr float flickThreshold = 0.5f;

bool IsPressed(Key arrow, const Vec2& direction)
{
    const Pad& pad = InputUtility::ActiveDevice();
    const OneAxisInputControlExt control{Dot(pad.LastLeftStick(), direction), Dot(pad.LeftStick(), direction)};
    return InputUtility::GetKeyDown(arrow) || control.IsDown(flickThreshold);
}

} // namespace

// With a threshold of 0.5, moving from 0.3 to 0.6 counts, while going on from 0.6 to 0.8 does not.
bool OneAxisInputControlExt::IsDown(float threshold) const
{
    return SaveKeyUtility::IsNotPhone() && lastValue <= threshold && threshold <= value;
}

bool StickInputManager::IsPressed_LeftStick_Left()
{
    return IsPressed(Key::Left, {-1.0f, 0.0f});
}

bool StickInputManager::IsPressed_LeftStick_Right()
{
    return IsPressed(Key::Right, {1.0f, 0.0f});
}

bool StickInputManager::IsPressed_LeftStick_Up()
{
    return IsPressed(Key::Up, {0.0f, 1.0f});
}

bool StickInputManager::IsPressed_LeftStick_Down()
{
    return IsPressed(Key::Down, {0.0f, -1.0f});
}

} // namespace vorrel
