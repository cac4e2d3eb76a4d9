#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Jiggles the children of its object about where they rest, as something that hovers bobs and sways: the object
/// itself stays free for whatever moves it.
class BoneVibration : public Component {
public:
    float speed = 3.0f; ///< Sways a second, roughly.
    float range = 2.0f; ///< Degrees of sway; a twentieth of it in metres of bob.

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    struct Rest {
        Ref<SceneObject> part;
        Vec3 position;
        Quat rotation;
    };

    std::vector<Rest> rests;
    float phase = 0.0f;
};

} // namespace vorrel
