#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// On the camera: hides whatever stands between it and the subject, for as long as it stands there.
class SCCameraCoverTransparent : public UpdateFromEx {
public:
    Ref<SceneObject> subject_;
    LayerMask layerMask_;
    float thinnerThan = 3.5f; ///< Metres across at most: such a thing is hidden also when it only stands near the sight.
    float nearReach = 2.0f;   ///< Metres round the camera in which such a thing is hidden.

    void UpdateMe() override;

protected:
    void OnDisabled() override;

private:
    std::vector<MeshRenderer*> FindCovers() const;
    void HideOnly(const std::vector<MeshRenderer*>& covers);

    std::vector<Ref<MeshRenderer>> rendererHitsList_; ///< Only those that this has hidden.
};

} // namespace vorrel
