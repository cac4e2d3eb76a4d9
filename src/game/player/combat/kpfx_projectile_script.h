#pragma once

#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"

#include <limits>

namespace vorrel {

/// A shot that is all effect: a muzzle flash, a flying effect, and on its first contact (or at the end of its life)
/// an impact, while its trails fade out behind.
class KPFXProjectileScript : public UpdateFromEx {
public:
    LayerMask ignoreLayer;
    float impactWaitTime = 0.0f; ///< Seconds from the contact to the impact.
    float lifeTime = std::numeric_limits<float>::infinity();
    Template impactParticle, projectileParticle, muzzleParticle;
    std::vector<std::string> trailParticles; ///< Children of the flying effect that linger after it.

    bool HasCollided() const { return hasCollided; }

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void DestroyShot();

    Ref<SceneObject> projectile;
    float generatedTime = 0.0f;
    bool hasCollided = false;
    bool isDestroyed = false;
};

} // namespace vorrel
