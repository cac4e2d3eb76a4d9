#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Fades a body as the camera comes close to this object, so that it never fills the view.
class TransparentShaderController : public UpdateFromEx {
public:
    Ref<MeshRenderer> smeshRenderer; ///< It is given a material of its own.
    float tStartDistance = 1.0f;     ///< In metres.
    /// Parts of the body far from this object that the camera may come as close to: a head that a neck carries off.
    std::vector<Ref<SceneObject>> alsoNear;
    /// Drawn apart from the body and faded with it, by their tint: antlers, say.
    std::vector<Ref<MeshRenderer>> alsoFades;

protected:
    void OnCreated() override;
    /// Once the camera has been put where it is drawn from: a wall that pulls it in at once is no frame late.
    void OnPresent() override;
};

} // namespace vorrel
