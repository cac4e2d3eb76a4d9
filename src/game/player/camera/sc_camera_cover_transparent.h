#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// On the camera: fades whatever stands between it and the subject for as long as it stands there, and hides outright
/// what the camera is inside or all but touches.
class SCCameraCoverTransparent : public UpdateFromEx {
public:
    Ref<SceneObject> subject_;
    LayerMask layerMask_;
    float thinnerThan =
        3.5f;               ///< Metres across at most: such a thing is hidden also when it only stands near the sight.
    float nearReach = 2.0f; ///< Metres round the camera in which such a thing is hidden.
    float fadedAlpha = 0.25f; ///< How much of a cover still shows once it has faded.
    float fadeTime = 0.15f;   ///< Seconds of a fade out, and of the fade back in once it has gone.

    void UpdateMe() override;

protected:
    void OnDisabled() override;

private:
    struct Cover {
        MeshRenderer* renderer;
        bool isInside; ///< The camera is in it or at its surface: it is hidden, not faded.
    };

    /// A renderer that this has faded or hidden.
    struct Covered {
        Ref<MeshRenderer> renderer;
        float restAlpha;    ///< Of its tint, before it was faded.
        float shown = 1.0f; ///< 1 as it was, down to `fadedAlpha`.
        bool isHidden = false;
    };

    std::vector<Cover> FindCovers() const;
    void FadeOnly(const std::vector<Cover>& covers, float step);

    std::vector<Covered> rendererHitsPrevs_;
};

} // namespace vorrel
