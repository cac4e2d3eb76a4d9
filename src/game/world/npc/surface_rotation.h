#pragma once

#include "engine/render/visibility_notifier.h"

namespace vorrel::Pastora {

/// Tilts an animal's body to the slope under it: put it on a child of the body, above the model. It adapts only while
/// the animal is on screen.
class SurfaceRotation : public Component {
public:
    std::string terrainLayer = "Ground";
    LayerMask layer; ///< Made from `terrainLayer` when it is created.
    bool rotate = true;
    Quat targetRotation{1, 0, 0, 0};
    float rotationSpeed = 2.0f;
    Ref<VisibilityNotifier> visibility; ///< Switches `rotate`; optional.

    /// Only a speed above 0 is taken.
    void SetRotationSpeed(float speed)
    {
        if (speed > 0.0f)
            rotationSpeed = speed;
    }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Where the ground was last felt for, and the tilt from upright that it asked for then.
    struct Probe {
        Vec3 from;
        Vec3 down;
        Quat tilt;
    };

    /// The tilt that the ground under the body asks for, if there is ground. The ground is felt for again only once
    /// the body has moved or leant a little, since most of a crowd stands or ambles over flat ground.
    std::optional<Quat> GroundRotation();

    std::optional<Probe> probe;
};

} // namespace vorrel::Pastora
