#pragma once

#include "engine/animation/state_playback.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

/// The objects that an animator moves, with the poses that they were found in. The animator's own.
class PosedObjects {
public:
    PosedObjects(SceneObject& root, const AnimatorController& controller);

    /// Each playback, from the second on, is mixed over those before it by its weight.
    void Apply(std::span<const StatePlayback> playbacks);

private:
    const std::vector<AnimatorController::Target>& targets;
    std::vector<Ref<SceneObject>> objects;
    Pose rest;
    Pose pose;
    Pose incoming;
    Pose spare;
};

} // namespace vorrel
