#pragma once

#include "content/creatures/rig/skeleton.h"
#include "engine/animation/animation_clip.h"

namespace vorrel {

/// A skeleton while one frame of a clip is being posed. Turns and shifts are from the rest pose, along the model's
/// axes as the bone's parent carries them. Bones that the skeleton lacks are ignored.
class Posture {
public:
    explicit Posture(const Skeleton& posed);

    void Turn(std::string_view name, const Quat& turn);
    void Shift(std::string_view name, const Vec3& shift);

    /// Gives a bone this turn from its rest pose in the model's space, whatever is above it. Pose parents first.
    void Aim(std::string_view name, const Quat& turn);

    /// In the model's space.
    Quat TurnOf(int index) const;
    Vec3 PositionOf(int index) const;

    /// Adds a key to the track of each bone.
    void Record(float time, std::vector<AnimationTrack>& tracks) const;

private:
    const Skeleton& skeleton;
    std::vector<Quat> turns;
    std::vector<Vec3> shifts;
};

struct ClipTiming {
    float length;
    bool loops = false;
    int keys = 24;
};

/// Calls `pose` for times from 0 to 1. Bones that it never moves get no track.
AnimationClip SampleClip(const Skeleton& skeleton, const ClipTiming& timing,
                         const std::function<void(Posture&, float time)>& pose);

} // namespace vorrel
