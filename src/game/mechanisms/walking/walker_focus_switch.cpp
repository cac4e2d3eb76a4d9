#include "game/mechanisms/walking/walker_focus_switch.h"

#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/mechanisms/walking/strida_ragdoll3.h"
#include "game/player/vinput_manager.h"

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

void WalkerFocusSwitch::SetDriving(bool isDriving)
{
    if (isDriving) {
        for (WalkerFocusSwitch* other : FindAll<WalkerFocusSwitch>()) {
            if (other != this && other->driving)
                other->SetDriving(false);
        }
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
