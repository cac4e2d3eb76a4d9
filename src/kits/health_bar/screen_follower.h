#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Keeps an interface object over a point of the world, and hides it while that is behind the camera.
/// Its object needs a RectTransform and a CanvasGroup.
class ScreenFollower : public Component {
public:
    Vec3 worldOffset;

    /// When the target goes, it stays where that was last.
    void Follow(SceneObject& newTarget);
    void StayAt(const Vec3& position);

protected:
    void OnPresent() override;

private:
    Ref<SceneObject> target;
    Vec3 point;
};

} // namespace vorrel
