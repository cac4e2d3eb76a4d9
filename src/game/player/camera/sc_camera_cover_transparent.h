#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// On the camera: hides whatever stands between it and the subject, for as long as it stands there.
class SCCameraCoverTransparent : public UpdateFromEx {
public:
    Ref<SceneObject> subject_;
    LayerMask layerMask_;

    void UpdateMe() override;

protected:
    void OnDisabled() override;

private:
    std::vector<MeshRenderer*> FindCovers() const;
    void HideOnly(const std::vector<MeshRenderer*>& covers);

    std::vector<Ref<MeshRenderer>> rendererHitsList_; ///< Only those that this has hidden.
};

} // namespace vorrel
