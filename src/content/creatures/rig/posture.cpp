/*
 * Poses a skeleton frame by frame and records the frames as an animation clip. Each frame starts
 * from a fresh posture at rest, the caller's function turns and shifts bones, and the result is
 * converted from the model's axes to each bone's parent before it is stored. Bones, turns, shifts
 * and tracks share one index until sampling ends. Curves that never leave the rest pose are
 * dropped last.
 */
#include "content/creatures/rig/posture.h"

namespace vorrel {
namespace {

template <class T>
void DropIfAlways(Curve<T>& curve, const T& rest)
{
    // The comparison is exact, so a single key that differs at all keeps the whole curve.
    if (std::ranges::all_of(curve.keys, [&](const auto& key) { return key.value == rest; }))
        curve = {};
}

} // namespace

// Only a reference to the skeleton is kept, so the skeleton must outlive the posture.
Posture::Posture(const Skeleton& posed) : skeleton(posed), turns(posed.Bones().size()), shifts(posed.Bones().size()) {}

void Posture::Turn(std::string_view name, const Quat& turn)
{
    if (const int index = skeleton.Find(name); index != Skeleton::none)
        turns[index] = turn;
}

void Posture::Shift(std::string_view name, const Vec3& shift)
{
    if (const int index = skeleton.Find(name); index != Skeleton::none)
        shifts[index] = shift;
}

void Posture::Aim(std::string_view name, const Quat& turn)
{
    // Cancels the turns above the bone as they stand now. If a parent is turned afterwards, it
    // carries this bone away from its aim.
    Turn(name, Inverse(TurnOf(skeleton[name].parent)) * turn);
}

Quat Posture::TurnOf(int index) const
{
    return index == Skeleton::none ? Quat() : TurnOf(skeleton.Bones()[index].parent) * turns[index];
}

Vec3 Posture::PositionOf(int index) const
{
    const Skeleton::Bone& rest = skeleton.Bones()[index];
    const Vec3 shifted = rest.position + shifts[index];
    if (rest.parent == Skeleton::none)
        return shifted;
    // The offset from the parent's rest position swings with the parent's whole turn, so turning a
    // hip also moves the foot.
    return PositionOf(rest.parent) + TurnOf(rest.parent) * (shifted - skeleton.Bones()[rest.parent].position);
}

void Posture::Record(float time, std::vector<AnimationTrack>& tracks) const
{
    for (int i = 0; i < int(tracks.size()); ++i) {
        const Quat toParent = Inverse(skeleton.ParentRotation(i));
        tracks[i].position.keys.push_back({time, skeleton.LocalPosition(i) + toParent * shifts[i]});
        // With no turn this is just the rest rotation relative to the parent, which lets unmoved
        // tracks be recognised later.
        tracks[i].rotation.keys.push_back({time, toParent * turns[i] * skeleton.Bones()[i].rotation});
    }
}

AnimationClip SampleClip(const Skeleton& skeleton, const ClipTiming& timing,
                         const std::function<void(Posture&, float)>& pose)
{
    AnimationClip clip{.length = timing.length, .loops = timing.loops};
    for (const Skeleton::Bone& each : skeleton.Bones())
        clip.tracks.push_back({each.name});
    // Both ends are sampled, so 24 keys give 25 frames. `keys` must be at least 1, or the division
    // below has no valid result.
    for (int key = 0; key <= timing.keys; ++key) {
        const float time = float(key) / float(timing.keys);
        Posture posture(skeleton);
        pose(posture, time);
        posture.Record(time * timing.length, clip.tracks);
    }

    for (int i = 0; i < int(clip.tracks.size()); ++i) {
        DropIfAlways(clip.tracks[i].position, skeleton.LocalPosition(i));
        DropIfAlways(clip.tracks[i].rotation, skeleton.LocalRotation(i));
    }
    // Tracks may be removed only now, since the loops above match them to bones by index.
    std::erase_if(clip.tracks, [](const auto& track) { return track.position.IsEmpty() && track.rotation.IsEmpty(); });
    return clip;
}

} // namespace vorrel
