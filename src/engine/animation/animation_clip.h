#pragma once

#include "engine/animation/curve.h"

#include <memory>
#include <string>

namespace vorrel {

/// A mark in a clip, reported when playing passes it.
struct AnimationEvent {
    std::string name;
    int number = 0;
    float time = 0.0f; ///< Seconds into the clip.
};

/// The local pose of one object over time. An empty curve leaves that part of the pose at rest.
struct AnimationTrack {
    std::string target; ///< The name of an object below the animator's; empty for the animator's own.
    Curve<Vec3> position;
    Curve<Quat> rotation;
    Curve<Vec3> scale;
};

/// One movement:
///
///     AnimationClip pulse{.length = 1, .loops = true, .tracks = {{.target = "Icon", .scale = {{{0, a}, {1, b}}}}}};
struct AnimationClip {
    float length = 1.0f; ///< Seconds, above 0.
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; ///< In the order of time.

    /// Root motion: where the whole body has got to since the clip began, in the frame that it began in.
    Curve<Vec3> rootPosition;
    Curve<Quat> rootRotation;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

inline ClipPtr Share(AnimationClip clip)
{
    return std::make_shared<const AnimationClip>(std::move(clip));
}

} // namespace vorrel
