#pragma once

#include "engine/math/rotation.h"

#include <vector>

namespace vorrel {

inline float Mix(float from, float to, float t)
{
    return from + (to - from) * t;
}

inline Vec3 Mix(const Vec3& from, const Vec3& to, float t)
{
    return from + (to - from) * t;
}

/// Cheaper than Slerp, and as good between poses that are near each other.
inline Quat Mix(const Quat& from, const Quat& to, float t)
{
    return glm::normalize(from * (1.0f - t) + to * (glm::dot(from, to) < 0.0f ? -t : t));
}

/// A value over time: straight lines between keys, level before the first and after the last.
template <class T>
struct Curve {
    struct Key {
        float time; ///< Seconds.
        T value;
    };

    std::vector<Key> keys; ///< In the order of time.

    bool IsEmpty() const { return keys.empty(); }

    /// Needs at least one key.
    T At(float time) const
    {
        if (time <= keys.front().time)
            return keys.front().value;
        if (time >= keys.back().time)
            return keys.back().value;

        // Most curves are sampled evenly, so this guess is nearly always right.
        const std::size_t spans = keys.size() - 1;
        auto i =
            std::min(std::size_t(InverseLerp(keys.front().time, keys.back().time, time) * float(spans)), spans - 1);
        while (time < keys[i].time)
            --i;
        while (time >= keys[i + 1].time)
            ++i;
        return Mix(keys[i].value, keys[i + 1].value, InverseLerp(keys[i].time, keys[i + 1].time, time));
    }
};

} // namespace vorrel
