#pragma once

#include "engine/physics/joint.h"
#include "game/core/update_from_ex.h"
#include "game/player/equipment/grabbable.h"

#include <map>

namespace vorrel {

class Fighter;

/// The human's hand: it notices a body tagged "Grabbable" in reach, holds it on its joint when Human is pressed, and
/// shows the prop of the kind held.
class VGrabChecker : public UpdateFromExSerialized {
public:
    Ref<HingeJoint> joint;
    Ref<Component> fullBody; ///< Bends the body to what it holds; optional.
    Ref<Fighter> humanFighter;
    std::map<vorrel::GrabType, Ref<SceneObject>> GrabObjects; ///< The hand prop of each kind.

    Ref<SceneObject> CurrentTarget;
    vorrel::GrabType CurrentGrabType = vorrel::GrabType::Other;
    bool isGrabing = false;

    /// True when it took hold of something.
    bool GetButtonDown_Human();
    void GetButtonUp_Human() { DontGrab(); }
    void DontGrab();

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Grab(SceneObject& target, Rigidbody& body);
    void Release();

    Ref<Grabbable> heldGrabbable;
};

} // namespace vorrel
