#pragma once

#include "engine/scene/scene_object.h"
#include "kits/timeline/track.h"

#include <limits>

namespace vorrel {

/// Keeps an object active from one time to another and inactive for the rest of the timeline. Its particles run on
/// real time from then on. Afterwards the object is as active as it was before.
class ActivationTrack : public Track {
public:
    Ref<SceneObject> object;
    float from = 0.0f;
    float until = std::numeric_limits<float>::infinity();

    void Begin() override;
    void Evaluate(const TimelineStep& step) override;
    void End() override;

private:
    bool wasActive = false;
};

} // namespace vorrel
