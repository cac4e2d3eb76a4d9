#pragma once

#include "engine/particles/particle_system.h"
#include "game/core/update_from_ex.h"
#include "game/player/combat/projectile_data.h"

namespace vorrel {

/// A rocket of the pods: one particle that is steered ever harder toward its target's collider as it closes in,
/// and hurts what it meets, unless that is ground.
class HomingMissile : public UpdateFromEx {
public:
    float speed = 10.0f;
    float maxSpeed = 50.0f;   ///< m/s.
    float homingDelay = 1.0f; ///< Larger turns more lazily.
    ProjectileData projectileData;

    void Fire(Collider& _target);
    bool IsHoming() const { return static_cast<bool>(target); }

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    /// True when it hit something that took the shot.
    bool HitTest(const Vec3& position, const Vec3& velocity);

    Ref<Collider> target;
    Ref<ParticleSystem> m_System;
};

/// The steering shared by the homing kinds: a velocity bent toward the target, harder when it is near and when the
/// particle already flies toward it. `closeness` is the squared distance from the emitter to the target.
Vec3 SteerToward(const Vec3& position, const Vec3& velocity, const Vec3& target, float closeness, float speed,
                 float turn, float maxSpeed);

} // namespace vorrel
