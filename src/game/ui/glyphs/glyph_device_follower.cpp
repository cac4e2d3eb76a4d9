/*
 * Polls the devices each frame and changes the manager's choice only on input, so an idle frame
 * leaves the pictures alone.
 */
#include "game/ui/glyphs/glyph_device_follower.h"

#include "engine/input/input_state.h"
#include "game/core/input_utility.h"

namespace vorrel {
namespace {

bool IsPadInUse()
{
    const Pad& pad = InputUtility::ActiveDevice();
    for (int button = 0; button < int(PadButton::Count); ++button) {
        if (pad.Button(PadButton(button)).wentDown)
            return true;
    }
    // A stick at rest may not read exactly zero, so a small lean does not count.
    constexpr float deflection = 0.5f;
    return Length(pad.LeftStick()) > deflection || Length(pad.RightStick()) > deflection;
}

bool IsKeyboardInUse()
{
    return Input().AnyKeyWentDown() || Input().Mouse(MouseButton::Left).wentDown ||
           Input().Mouse(MouseButton::Right).wentDown;
}

} // namespace

void GlyphDeviceFollower::OnFrame()
{
    ControllerManager* manager = ControllerManager::Instance();
    if (!manager)
        return;
    // Noted before any switch below, since CurrentCTRL forgets the pad style once the keyboard
    // takes over.
    if (manager->CurrentCTRL != CTRLType::KEYBOARD)
        padStyle = manager->CurrentCTRL;
    if (IsKeyboardInUse())
        manager->ChangeCTRL(CTRLType::KEYBOARD);
    else if (IsPadInUse() && manager->CurrentCTRL == CTRLType::KEYBOARD)
        manager->ChangeCTRL(padStyle);
}

} // namespace vorrel
