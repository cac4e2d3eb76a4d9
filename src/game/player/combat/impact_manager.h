#pragma once

#include "game/player/combat/projectile_data.h"

namespace vorrel {

class Rigidbody;

/// Pooled impact effects: ricochets, splats and the thud of a vehicle.
class ImpactManager {
public:
    /// Finds or makes "EffectsParent" and makes the impact pools.
    static void Initialize();

    /// An impact at the hit point, from its pool or else freshly loaded; null when there is no such impact.
    /// With `aDelete` it goes back to its pool when its particles are done.
    /// Named by the design; nothing in the game calls it yet.
    static SceneObject* AddImpact(const std::string& anImpact, const HitData& aHitData, bool aDelete = true);

    /// Knocks a body along a direction and up a little, with a spin.
    /// Named by the design; nothing in the game calls it yet.
    static void ImpactForce(Rigidbody& aRigidBody, const Vec3& aDirection, float aStrength);

private:
    static inline int impactCounter = 0; ///< Named by the design; counted, and read by nothing yet.
};

} // namespace vorrel
