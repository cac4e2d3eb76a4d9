#pragma once

#include "engine/input/controls.h"
#include "game/core/update_from_ex.h"

#include <utility>

namespace vorrel {
class Camera;
class Rigidbody;
} // namespace vorrel

namespace vorrel::strida {

class FocusGrabber;
class StridaRagdoll3;

/// Hands the keys between the player and a walker with its own camera: its key (Tab unless set) takes the walker's
/// controls, and the key again gives them back. Taking one walker gives back any other. While it drives, the player
/// is held still and `panel` shows.
class WalkerFocusSwitch : public UpdateFromEx {
public:
    static constexpr int drivingPriority = 50; ///< Above the game's own cameras.

    Key toggleKey = Key::Tab;
    Ref<FocusGrabber> walker;
    Ref<Camera> walkerCamera;
    Ref<SceneObject> panel;      ///< Optional.
    Ref<Rigidbody> playerBody;   ///< Held still while the walker is driven, since both answer to W A S D.
    Ref<StridaRagdoll3> limpLeg; ///< Optional: E lets it go limp, and E again blends it back, while driving.
    bool freesPointer = false;   ///< For a walker that aims by the pointer: while driving, the cursor shows and moves.
    bool driving = false;
    Vec3 heldAt;

    void UpdateMe() override;
    void FixedUpdateMe() override;
    void LateUpdateMe() override;
    void SetDriving(bool isDriving);

protected:
    void OnFirstFrame() override { SetDriving(driving); }

private:
    std::pair<bool, bool> cursorWas{true, false}; ///< Locked and visible, before the walker freed it.
};

} // namespace vorrel::strida
