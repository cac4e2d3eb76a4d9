#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// On the camera: fades whatever stands between it and the subject for as long as it stands there, fades out what
/// stands by the lens, and hides outright what the camera is inside or all but touches.
class SCCameraCoverTransparent : public UpdateFromEx {
public:
    Ref<SceneObject> subject_;
    LayerMask layerMask_;
    float thinnerThan = 3.5f; ///< Metres across at most: such a thing fades also when it only stands near the sight.
    float nearReach = 2.0f;   ///< Metres round the camera in which such a thing fades out altogether.
    /// The hit boxes of creatures. Each stands for the whole creature, which fades while it stands in the sight, fades
    /// out altogether near the camera, and hides while the camera is all but inside it.
    LayerMask bodyLayers_;
    float bodyReach = 1.5f;   ///< Metres round the camera in which a creature fades out altogether.
    float fadedAlpha = 0.25f; ///< How much of a cover still shows once it has faded.
    float fadeTime = 0.15f;   ///< Seconds of a fade out, and of the fade back in once it has gone.

    void UpdateMe() override;

protected:
    void OnDisabled() override;

private:
    /// How far a cover gives way, weakest first.
    enum class Clearing {
        Fade,  ///< Down to `fadedAlpha`: it stands in the way but clear of the lens.
        Clear, ///< Faded out altogether: so near, even a faint one would stand as a band across the picture.
        Hide,  ///< At once: the camera is in it or at its surface.
    };

    struct Cover {
        MeshRenderer* renderer;
        Clearing clearing;
    };

    /// A renderer that this has faded or hidden.
    struct Covered {
        Ref<MeshRenderer> renderer;
        float restAlpha;    ///< Of its tint, before it was faded.
        float shown = 1.0f; ///< 1 as it was, down to `fadedAlpha` or 0.
        bool isHidden = false;
    };

    std::vector<Cover> FindCovers() const;
    void FadeOnly(const std::vector<Cover>& covers, float step);

    std::vector<Covered> rendererHitsPrevs_;
};

} // namespace vorrel
