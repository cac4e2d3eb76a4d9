#pragma once

#include "engine/base/event.h"
#include "engine/render/mesh_renderer.h"

namespace vorrel {

/// Says when the renderers on an object and below it come into the main camera's view and when they leave it. It
/// looks at the camera in every frame, drawn or not, so the game runs the same with and without a display. Without a
/// camera nothing counts as visible.
class VisibilityNotifier : public Component {
public:
    Ref<SceneObject> watched; ///< Its own object unless set.

    Event<> becameVisible;
    Event<> becameInvisible;

    bool IsVisible() const { return isVisible; }

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    bool SeenNow() const;

    std::vector<Ref<MeshRenderer>> renderers;
    bool isVisible = false;
};

} // namespace vorrel
