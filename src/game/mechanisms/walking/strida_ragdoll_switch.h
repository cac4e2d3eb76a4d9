#pragma once

#include "game/mechanisms/walking/ordered_tick.h"

#include <vector>

namespace vorrel {
class Collider;
class Rigidbody;
} // namespace vorrel

namespace vorrel::strida {

/// One body part of a ragdoll, and the local pose it had when the ragdoll last ended.
struct RagdollState {
    Ref<SceneObject> transform;
    Ref<Rigidbody> rigidbody;
    Ref<Collider> collider;
    Vec3 storedPosition;
    Quat storedRotation;
};

/// A part for every rigid body below `root`, itself included, with the collider on its object and its pose now.
std::vector<RagdollState> CollectRagdollParts(const SceneObject& root);
/// Posed by code with the colliders off, or simulated with the colliders on.
void SetPartsKinematic(const std::vector<RagdollState>& parts, bool kinematic);

/// Turns every rigid body below its object from posed by code (kinematic, colliders off) to simulated, and back.
class StridaRagdollSwitch : public OrderedComponent {
public:
    bool isRagdoll = false; ///< Wanted; may be set from outside.
    bool isRagdollOld = false;
    bool canRiseFromRagdoll = false; ///< While not a ragdoll, hold every part at its stored local pose.
    std::vector<RagdollState> bodyParts;

    void setKinematic(bool kinematic);
    void startRagdoll();
    void stopRagdoll();
    void tick(float dt) override;

private:
    void collectParts();

    bool collected = false;
};

} // namespace vorrel::strida
