#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Keeps an interface object over a point of the world, and hides it while that is behind the camera.
/// Its object needs a RectTransform and a CanvasGroup.
class ScreenFollower : public Component {
public:
    Vec3 worldOffset;

    /// Panels that it must not go under: over one, it moves the shortest way off it, and stays on the screen.
    std::vector<Ref<SceneObject>> keepClearOf;

    /// When the target goes, it stays where that was last.
    void Follow(SceneObject& newTarget);
    void StayAt(const Vec3& position);

protected:
    void OnPresent() override;

private:
    Vec2 ClearOfPanels(const Vec2& pixel) const;

    Ref<SceneObject> target;
    Vec3 point;
};

} // namespace vorrel
