/*
 * Shows, hides and dresses the touch buttons as the player's situation changes. OnFirstFrame lays
 * out the walking set, and game code then switches groups through the ButtonSetActive methods.
 * These go through Show, which skips controls that are not wired up, so a layout may leave some
 * out. The action button is shared by several slots, whose flags are kept in actionActive.
 * TouchInputBlocker separately copies the state of the settings panel to the controls.
 */
#include "game/ui/touch/touch_button_manager.h"

#include "game/player/vorrel_manager.h"
#include "game/ui/menus/settings_gui_manager.h"

namespace vorrel {
namespace {

template <class Control>
void Show(const Ref<Control>& control, bool isShown)
{
    if (control)
        control->SetAcitive(isShown);
}

template <class Control>
bool IsOn(const Ref<Control>& control)
{
    return control && control->IsEnabled;
}

void Finish(const Ref<TouchToggle>& toggle)
{
    if (toggle)
        toggle->Finish();
}

// Sets the image at once as well as both sprites, so the new picture does not wait for the
// control's next update.
void Dress(TouchControl& control, const TouchButtonManager::Sprites& sprites)
{
    control.idleSprite = sprites.idle;
    control.pressedSprite = sprites.pressed;
    if (control.image)
        control.image->sprite = sprites.idle;
}

} // namespace

void TouchButtonManager::AllButtonSetActive(bool isActive)
{
    if (ButtonParent)
        ButtonParent->SetShown(isActive);
}

void TouchButtonManager::ButtonCivilActive(bool isActive)
{
    Show(Button_Right, isActive);
    Show(Button_Up, isActive);
    Show(Button_Left, isActive);
}

void TouchButtonManager::ButtonSetActive_Neck(bool isActive)
{
    // Only showing depends on the state; a request to hide goes through in any state, so the
    // button cannot be left behind.
    if (isActive && !VorrelManager::StateEquals(VSTATE::Normal) && !VorrelManager::StateEquals(VSTATE::Ragdoll))
        return;
    Show(Button_Neck, isActive);
}

void TouchButtonManager::ButtonSetActive_Neck_Bread(bool isActive)
{
    Show(Button_Neck_Bread, isActive);
}

void TouchButtonManager::ButtonSetActive_Action(bool enabled, int index)
{
    if (index < 0 || index >= SlotCount)
        return;
    actionActive[std::size_t(index)] = enabled;
    // The button stays while any slot is on: with Ride and Gun both on, turning Gun off keeps it
    // visible for Ride.
    Show(Button_Action, actionActiveCheck());
    // Turning on the slot that is already current leaves the sprites alone. The index starts at 0,
    // so this holds for Ride at the start too.
    if (enabled && index != currentActionIndex) {
        currentActionIndex = index;
        if (Button_Action)
            Dress(*Button_Action, actionSprites[std::size_t(index)]);
    }
}

bool TouchButtonManager::actionActiveCheck() const
{
    return std::ranges::any_of(actionActive, std::identity());
}

void TouchButtonManager::ButtonSetActiove_Ragdoll(bool isRagdoll)
{
    Show(Button_Jump_Ragdoll, isRagdoll);
    Show(Button_Jump, !isRagdoll);
    Show(Button_Action, !isRagdoll);
    Show(Button_Attack, !isRagdoll);
    Show(Button_Dash, !isRagdoll);
    Show(Button_Grab, false);
}

void TouchButtonManager::ButtonSetActive_Grab(bool canGrab)
{
    // While the ragdoll's jump button is on, grab requests are ignored, so they cannot bring Dash
    // back into that set. In the Human state only showing is refused; canGrab = false still hides
    // Grab and restores Dash.
    if (IsOn(Button_Jump_Ragdoll) || (canGrab && VorrelManager::StateEquals(VSTATE::Human)))
        return;
    Show(Button_Grab, canGrab);
    Show(Button_Dash, !canGrab);
}

void TouchButtonManager::ButtonDashChengeRobo(bool isRobo)
{
    if (Button_Dash)
        Dress(*Button_Dash, isRobo ? dashRoboSprites : dashSprites);
}

void TouchButtonManager::FinishDash()
{
    Finish(Button_Dash);
}

void TouchButtonManager::FinishAttack()
{
    Finish(Button_Attack);
}

void TouchButtonManager::FinishNeck()
{
    Finish(Button_Neck);
}

void TouchButtonManager::FinishAll()
{
    // Covers the three toggles that have a Finish method here; Button_Grab is not among them.
    FinishDash();
    FinishAttack();
    FinishNeck();
}

void TouchButtonManager::OnFirstFrame()
{
    Show(Button_Jump, true);
    Show(Button_Jump_Ragdoll, false);
    Show(Button_Action, false);
    Show(Button_Neck_Bread, false);
    Show(Button_Dash, true);
    Show(Button_Attack, true);
    Show(Button_Neck, false);
    Show(Button_Grab, false);
    ButtonCivilActive(false);
}

void TouchInputBlocker::OnFrame()
{
    if (manager)
        manager->blocked = SettingsGUIManager::IsOpen();
}

} // namespace vorrel
