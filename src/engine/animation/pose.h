#pragma once

#include "engine/animation/curve.h"

namespace vorrel {

/// An object's pose relative to its parent.
struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1.0f};
};

/// One local pose for each target of a controller.
using Pose = std::vector<LocalPose>;

inline void MixInto(Pose& pose, const Pose& other, float weight)
{
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i] = {Mix(pose[i].position, other[i].position, weight), Mix(pose[i].rotation, other[i].rotation, weight),
                   Mix(pose[i].scale, other[i].scale, weight)};
    }
}

/// How far a frame's animation carries the whole body.
struct RootMotion {
    Vec3 movement;
    Quat turn;
};

inline RootMotion Mix(const RootMotion& from, const RootMotion& to, float t)
{
    return {Mix(from.movement, to.movement, t), Mix(from.turn, to.turn, t)};
}

} // namespace vorrel
