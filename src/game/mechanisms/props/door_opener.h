#pragma once

#include "engine/physics/collider.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// A door that swings open for whatever comes into its doorway and shuts again a moment after something leaves it.
/// A thing made of several colliders, like the deer, has left only once the last of them is out of the doorway.
class DoorOpener : public UpdateFromEx {
public:
    Ref<SceneObject> doorBoneTra; ///< The hinge; at rest it stands at local Euler angles (0, 0, -90).
    float openAngle = 120.0f;     ///< Degrees.
    float openSpeed = 0.5f;       ///< Seconds of a swing.
    float closeDelay = 1.0f;      ///< Real seconds from the last leaving to the closing.
    bool isClosed = true;         ///< False from an arrival until something has wholly left.

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Swing(float angle, std::function<void()> done = {});
    Routine CloseLater();

    bool isOpen = false; ///< The swing open has ended and the door has not begun to close.
    std::vector<Ref<Collider>> inside;
    RoutineHandle closing;
};

} // namespace vorrel
