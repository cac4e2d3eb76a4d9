#pragma once

#include "engine/math/rotation.h"

namespace vorrel {

/// The angular velocity, in rad/s, that makes the turn the short way round in that time.
inline Vec3 SpinFor(const Quat& turn, float seconds)
{
    const Vec3 halfSine = Vec3(turn.x, turn.y, turn.z) * (turn.w < 0.0f ? -1.0f : 1.0f);
    return Normalized(halfSine) * (2.0f * std::atan2(Length(halfSine), std::abs(turn.w)) / seconds);
}

} // namespace vorrel
