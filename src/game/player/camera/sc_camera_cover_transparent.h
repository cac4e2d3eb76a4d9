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
    /// Metres round the camera in which such a thing fades out altogether: even a faint one would stand as a band
    /// across the picture.
    float nearReach = 2.0f;
    /// Metres beyond `nearReach` over which such a thing in the sight shows more and more, up to `fadedAlpha`, so that
    /// a camera that backs away from it sees it come back gradually.
    float thinFadeLength = 1.5f;
    /// The hit boxes of creatures. Each stands for the whole creature, which fades while it stands in the sight, fades
    /// out altogether near the camera, and hides while the camera is all but inside it.
    LayerMask bodyLayers_;
    float bodyReach = 1.5f;   ///< Metres round the camera in which a creature fades out, the more the nearer.
    float fadedAlpha = 0.25f; ///< How much of a cover still shows once it has faded.
    float fadeTime = 0.15f;   ///< Seconds of a fade out, and of the fade back in once it has gone.

    void UpdateMe() override;

protected:
    void OnDisabled() override;

private:
    struct Cover {
        MeshRenderer* renderer;
        float shown;           ///< Down to which it fades: 0 fades it out altogether.
        bool isHidden = false; ///< At once: the camera is in it or at its surface.
    };

    /// A renderer that this has faded or hidden.
    struct Covered {
        Ref<MeshRenderer> renderer;
        float restAlpha;    ///< Of its tint, before it was faded.
        float shown = 1.0f; ///< 1 as it was, down to `fadedAlpha` or 0.
        bool isHidden = false;
    };

    std::vector<Cover> FindCovers() const;
    float ThinShown(const Collider& thin, const Vec3& eye) const;
    void FadeOnly(const std::vector<Cover>& covers, float step);

    std::vector<Covered> rendererHitsPrevs_;
};

} // namespace vorrel
