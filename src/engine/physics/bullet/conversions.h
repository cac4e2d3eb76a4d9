/*
 * Converts vectors, turns and poses between the engine's types and Bullet's.
 */
#pragma once

#include "engine/scene/scene_object.h"

#include <LinearMath/btTransform.h>

namespace vorrel::physics {

// Bullet's formulas hold in either handedness, so numbers cross over unchanged.

struct WorldPose {
    Vec3 position;
    Quat rotation;

    // Exact, without tolerance: a quaternion and its negative are the same turn but compare as
    // different.
    bool operator==(const WorldPose&) const = default;
};

inline WorldPose PoseOf(const SceneObject& object)
{
    return {object.Position(), object.Rotation()};
}

inline btVector3 ToBullet(const Vec3& v)
{
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(const Quat& q)
{
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBullet(const WorldPose& pose)
{
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v)
{
    return Vec3(v.x(), v.y(), v.z());
}

inline WorldPose FromBullet(const btTransform& transform)
{
    // Worked out from a matrix, which does not keep the quaternion's sign, so a pose that goes to
    // Bullet and back may not compare equal.
    const btQuaternion q = transform.getRotation();
    // Quat takes w first, whereas Bullet takes it last.
    return {FromBullet(transform.getOrigin()), Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()))};
}

inline btVector3 Zero()
{
    return {0, 0, 0};
}

inline btTransform Translation(const btVector3& offset)
{
    return btTransform(btMatrix3x3::getIdentity(), offset);
}

} // namespace vorrel::physics
