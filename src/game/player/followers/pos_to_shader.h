#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

/// Moves the spot of some materials to a point on the player: to another one while it is invincible after a hit.
class PosToShader : public UpdateFromEx {
public:
    Ref<SceneObject> positionTargetTransform;
    Ref<SceneObject> positionTargetTransform_Damaged;
    std::vector<Ref<MeshRenderer>> RendererList; ///< Each needs a material.

    void UpdateMe() override
    {
        const bool isDamaged = VorrelManager::Instance()->VHitboxScript->IsInvincible;
        const Vec3 point = (isDamaged ? positionTargetTransform_Damaged : positionTargetTransform)->Position();
        for (const Ref<MeshRenderer>& renderer : RendererList)
            renderer->material->spotPosition = point;
    }
};

} // namespace vorrel
