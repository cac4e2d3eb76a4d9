#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// A camera that the mouse swings about a target, for scenes without the player's rig.
class TPVCamera : public Component {
public:
    Ref<SceneObject> Target; ///< Without one the game quits.
    float DistanceToPlayerM = 2.0f;
    float SlideDistanceM = 0.0f; ///< To the right.
    float HeightM = 1.2f;
    float RotationSensitivity = 100.0f;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStep() override;

private:
    Vec2 mouseTravel; ///< Since the last step, so that no movement is lost or counted twice.
};

} // namespace vorrel
