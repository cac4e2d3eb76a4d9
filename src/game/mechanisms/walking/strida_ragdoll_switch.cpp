/*
 * Collects the rigid bodies under an object and switches them between posed and simulated. The
 * switch can be thrown by calling a method or by setting `isRagdoll`, which the next tick compares
 * with `isRagdollOld`. Parts are collected on first use, whichever path comes first.
 */
#include "game/mechanisms/walking/strida_ragdoll_switch.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace vorrel::strida {

std::vector<RagdollState> CollectRagdollParts(const SceneObject& root)
{
    std::vector<RagdollState> parts;
    for (Rigidbody* body : root.GetAllInChildren<Rigidbody>(Inactive::Include)) {
        SceneObject& part = body->Object();
        // A part starts from the pose it has now, so that holding it before any ragdoll ended keeps it in place.
        parts.push_back({&part, body, part.Get<Collider>(), part.LocalPosition(), part.LocalRotation()});
    }
    return parts;
}

void SetPartsKinematic(const std::vector<RagdollState>& parts, bool kinematic)
{
    for (const RagdollState& part : parts) {
        if (part.rigidbody)
            part.rigidbody->SetKinematic(kinematic);
        if (part.collider)
            part.collider->SetEnabled(!kinematic);
    }
}

void StridaRagdollSwitch::collectParts()
{
    // Set before `setKinematic()`, which would otherwise call back in here without end.
    collected = true;
    bodyParts = CollectRagdollParts(Object());
    setKinematic(true);
}

void StridaRagdollSwitch::setKinematic(bool kinematic)
{
    if (!collected)
        collectParts();
    SetPartsKinematic(bodyParts, kinematic);
}

void StridaRagdollSwitch::startRagdoll()
{
    setKinematic(false);
    // Setting both flags keeps the next tick from starting the ragdoll a second time.
    isRagdoll = isRagdollOld = true;
}

void StridaRagdollSwitch::stopRagdoll()
{
    // Physics lets go first, then the poses are stored, so the parts are held as they came to
    // rest.
    setKinematic(true);
    isRagdoll = isRagdollOld = false;
    for (RagdollState& part : bodyParts) {
        if (part.transform) {
            part.storedPosition = part.transform->LocalPosition();
            part.storedRotation = part.transform->LocalRotation();
        }
    }
}

void StridaRagdollSwitch::tick(float)
{
    if (!collected)
        collectParts();
    if (isRagdoll != isRagdollOld) {
        if (isRagdoll)
            startRagdoll();
        else
            stopRagdoll();
    }
    // Runs after the flag check, so a ragdoll ended in this tick is held at its new poses at once.
    // The poses are local, so held parts still travel with their parents.
    if (!canRiseFromRagdoll || isRagdoll)
        return;
    for (RagdollState& part : bodyParts) {
        if (part.transform)
            part.transform->SetLocalPose(part.storedPosition, part.storedRotation);
    }
}

} // namespace vorrel::strida
