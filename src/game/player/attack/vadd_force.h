#pragma once

#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Lets the left stick push and spin the Rigidbody on its object, as seen from the camera: it steers the flying deer,
/// across and down but never up.
class VAddForce : public UpdateFromEx {
public:
    float force = 1000.0f; ///< For each second of a full stick.
    ForceMode forceMode = ForceMode::Force;
    bool isDeersRagdoll = true; ///< Acts only while the player is a ragdoll.
    bool enabledForce = true;
    bool enabledTorque = true;

    void UpdateMe() override;
};

} // namespace vorrel
