#include "game/mechanisms/walking/walker_focus_switch.h"

#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/mechanisms/walking/strida_ragdoll3.h"
#include "game/player/vinput_manager.h"

#include <tuple>

namespace vorrel::strida {

void WalkerFocusSwitch::UpdateMe()
{
    if (Input().KeyState(toggleKey).wentDown)
        SetDriving(!driving);
    if (driving && limpLeg && Input().KeyState(Key::E).wentDown)
        limpLeg->start();
}

void WalkerFocusSwitch::FixedUpdateMe()
{
    // The player's own controls answer to the same keys; it stands where it was until the keys come back.
    if (driving && playerBody) {
        playerBody->Object().SetPosition(heldAt);
        playerBody->SetVelocity({});
    }
}

void WalkerFocusSwitch::LateUpdateMe()
{
    // After the player's input, which holds the cursor for looking round whenever no panel is open.
    if (driving && freesPointer) {
        Screen().isCursorLocked = false;
        Screen().isCursorVisible = true;
    }
}

void WalkerFocusSwitch::SetDriving(bool isDriving)
{
    if (isDriving) {
        for (WalkerFocusSwitch* other : FindAll<WalkerFocusSwitch>()) {
            if (other != this && other->driving)
                other->SetDriving(false);
        }
    }
    if (freesPointer && isDriving != driving) {
        // Given back as it was taken, since the player's input does not tend the cursor while a walker drives.
        if (isDriving)
            cursorWas = {Screen().isCursorLocked, Screen().isCursorVisible};
        else
            std::tie(Screen().isCursorLocked, Screen().isCursorVisible) = cursorWas;
    }
    driving = isDriving;
    if (walker)
        walker->grab = driving;
    if (walkerCamera) {
        walkerCamera->priority = drivingPriority;
        walkerCamera->SetEnabled(driving);
    }
    if (VInputManager* player = VInputManager::Instance())
        player->IsEnableInput = !driving;
    if (playerBody)
        heldAt = playerBody->Object().Position();
    if (panel)
        panel->SetActive(driving);
}

} // namespace vorrel::strida
