#pragma once

#include "engine/scene/scene_object.h"

#include <vector>

namespace vorrel {

/// Puts a set of bowls back where they stood, upright, when P is pressed, however far they were kicked.
class BowlController : public Component {
public:
    std::vector<Ref<SceneObject>> BowlObjs;
    std::vector<Vec3> BowlPositions; ///< Where each stood when the scene began.
    float returnTime = 1.0f;         ///< Seconds.

    void ReturnBowls();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace vorrel
