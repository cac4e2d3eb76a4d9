#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Sparks where a character's ragdoll is knocked hard, from a small pool made up front, so that a heap of tumbling
/// bodies creates no objects. When every spark is busy, the next knock shows none.
class HitEffectManager : public UpdateFromEx {
public:
    /// In newton-seconds: softer knocks of a ragdoll neither hurt nor spark.
    static constexpr float minCollisionImpulse = 100.0f;

    Template particleTemplate;   ///< With a particle system at its root.
    float particleLength = 0.2f; ///< Game seconds that a spark stays out of the pool.
    bool noEffect = false;
    int objectPoolLength = 5;

    static HitEffectManager* Instance() { return instance.Get(); }

    /// Does nothing without a manager.
    static void PlayEffect(const Vec3& position);

    const std::vector<Ref<ParticleSystem>>& Pool() const { return pool; }

protected:
    void OnCreated() override;

private:
    void Play(const Vec3& position);

    static inline Ref<HitEffectManager> instance;
    std::vector<Ref<ParticleSystem>> pool;
};

} // namespace vorrel
