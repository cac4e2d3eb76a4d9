/*
 * Remembers how an object's pose reads after physics has set it, so that a later difference can be
 * put down to other code. Reset and Show refresh that memory, and FindWrites compares the object
 * with it. Both also clear `objectMoved`, so writes have to be looked for before either is called.
 */
#include "engine/physics/bullet/body_pose.h"

namespace vorrel::physics {
namespace {

// Re-parenting changes a world pose by less than this.
constexpr float positionNoise = 1e-4f;
constexpr float rotationNoise = 1e-6f;

} // namespace

void BodyPose::Reset(const SceneObject& object)
{
    Remember(object);
    current = previous = shown = seen;
}

BodyPose::Writes BodyPose::FindWrites(const SceneObject& object, bool ownOnly) const
{
    // When a parent moves, the world pose changes but the local one stays equal, which is how
    // `ownOnly` tells the two apart.
    return {
        .position = Distance(object.Position(), seen.position) > positionNoise &&
                    !(ownOnly && object.LocalPosition() == seenLocalPosition),
        .rotation = glm::length(object.Rotation() - seen.rotation) > rotationNoise &&
                    !(ownOnly && object.LocalRotation() == seenLocalRotation),
    };
}

WorldPose BodyPose::Interpolated(float fraction) const
{
    // Equal rotations skip Slerp and stay exactly equal, which Show's comparison relies on.
    return {Lerp(previous.position, current.position, fraction),
            previous.rotation == current.rotation ? current.rotation
                                                  : Slerp(previous.rotation, current.rotation, fraction)};
}

void BodyPose::Show(SceneObject& object, const WorldPose& pose)
{
    if (!objectMoved && pose == shown)
        return;
    shown = pose;
    object.SetPose(shown.position, shown.rotation);
    // Must follow SetPose, since it reads the result back.
    Remember(object);
}

void BodyPose::Remember(const SceneObject& object)
{
    seen = PoseOf(object);
    seenLocalPosition = object.LocalPosition();
    seenLocalRotation = object.LocalRotation();
    objectMoved = false;
}

} // namespace vorrel::physics
