#pragma once

#include "game/core/singleton_behaviour.h"
#include "kits/haptics/haptics.h"

namespace vorrel {

class VorrelManager;

/// Turns the player's buttons into calls on the player's parts, once a frame, after a fixed chain of checks.
class VInputManager : public SingletonBehaviour<VInputManager> {
public:
    bool IsGameFinished = false; ///< The Menu button reloads the scene.
    bool IsEnableInput = true;

    /// Ignores the buttons for a moment of real time, so that the press which paused or resumed does nothing else.
    static void InputStopMoment();
    void InputStopOneFrame();

    static void VibrateMobile(HapticType type);

    // The buttons of the death panel.
    void PressedRetryButton();
    /// Retries with the weapons one has, after a rewarded video.
    void PressedRetryButton_WithW();
    void PressedTitleButton();

protected:
    void OnFirstFrame() override;
    void OnFrame() override { UpdateInput(); }
    void OnDisabled() override;

private:
    void UpdateInput();
    void Check_Cursor();
    bool Check_Dead();
    void Check_GameFinished();
    bool Check_Timeline();
    void Check_AttackFinish();
    void Check_HumanFinish();
    bool Check_Settings();
    bool Check_Menu();
    bool Check_Zone();
    void Check_VORREL();
    void Check_BreadFinish();
    bool Check_Mount();
    bool IsDead() const;

    Ref<VorrelManager> d;
    bool isAttacking = false;
    bool isMountUsed = false; ///< The press that is held took something.
    bool isEnableMenu = false;
    std::int64_t adPopupFrame = -2; ///< The last frame in which a pop-up of the chest was up.
};

} // namespace vorrel
