#pragma once

#include "engine/particles/particle_system.h"
#include "game/core/update_from_ex.h"
#include "game/player/combat/projectile_data.h"

namespace vorrel {

/// Steers every particle of its system toward one object, and hurts what the particles fly into, as often as the
/// receivers allow.
class particleHoming : public UpdateFromEx {
public:
    Ref<SceneObject> target; ///< Its own object unless set.
    float speed = 10.0f;
    float maxSpeed = 50.0f;
    float homingDelay = 1.0f;
    ProjectileData projectileData;

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    Ref<ParticleSystem> m_System;
};

/// How a particle picks one of several targets.
enum class TSOP { random, closest };

/// Steers each particle toward one of several objects, without hurting anything.
class particleHomingMultiTarget : public UpdateFromEx {
public:
    std::vector<Ref<SceneObject>> target; ///< All its own object when the first is unset.
    float speed = 10.0f;
    float maxSpeed = 50.0f;
    float homingDelay = 1.0f;
    TSOP targetSelection = TSOP::random;

    int LastChosen() const { return index; }

    void LateUpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    int Choose(const Particle& particle) const;

    Ref<ParticleSystem> m_System;
    int index = 0;
};

} // namespace vorrel
