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
    /// The tilt that the ground under the body asks for, if there is ground.
    std::optional<Quat> GroundRotation() const;
};

} // namespace vorrel::Pastora
