#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/ui/touch/touch_controls.h"

#include <array>

namespace vorrel {

/// Decides which touch controls a phone player sees: the set for walking, for the ragdoll, for grabbing and for
/// strangers, the neck, and one action button whose picture says what it will do.
class TouchButtonManager : public SingletonSerializedBehaviour<TouchButtonManager> {
public:
    enum ActionSlot { Ride, Gun, Go, Bread, Treasure, Key, SlotCount };

    struct Sprites {
        TexturePtr idle;
        TexturePtr pressed;
    };

    Ref<TouchControls> ButtonParent;
    Ref<TouchStick> Stick;
    Ref<TouchButton> Button_Jump;
    Ref<TouchButton> Button_Jump_Ragdoll;
    Ref<TouchButton> Button_Action;
    Ref<TouchButton> Button_Neck_Bread;
    Ref<TouchButton> Button_Right;
    Ref<TouchButton> Button_Up;
    Ref<TouchButton> Button_Left;
    Ref<TouchToggle> Button_Dash;
    Ref<TouchToggle> Button_Attack;
    Ref<TouchToggle> Button_Neck;
    Ref<TouchToggle> Button_Grab;

    std::array<Sprites, SlotCount> actionSprites; ///< By ActionSlot.
    Sprites dashSprites;
    Sprites dashRoboSprites;

    std::array<bool, SlotCount> actionActive{};
    int currentActionIndex = 0;

    void AllButtonSetActive(bool isActive);
    void ButtonCivilActive(bool isActive);
    /// Shows it only in the Normal and Ragdoll states; hides it always.
    void ButtonSetActive_Neck(bool isActive);
    void ButtonSetActive_Neck_Bread(bool isActive);
    /// The button keeps the picture of the last slot turned on. A slot outside the list does nothing.
    void ButtonSetActive_Action(bool enabled, int index);
    bool actionActiveCheck() const;
    void ButtonSetActiove_Ragdoll(bool isRagdoll);
    void ButtonSetActive_Grab(bool canGrab);
    void ButtonDashChengeRobo(bool isRobo);
    void FinishDash();
    void FinishAttack();
    void FinishNeck();
    void FinishAll();

protected:
    void OnFirstFrame() override;
};

/// Keeps fingers off the controls while the settings panel is open.
class TouchInputBlocker : public Component {
public:
    Ref<TouchControls> manager;

protected:
    void OnFrame() override;
};

} // namespace vorrel
