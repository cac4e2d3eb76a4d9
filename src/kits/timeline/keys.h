#pragma once

#include "kits/tween/ease.h"

#include "engine/math/scalar.h"

#include <vector>

namespace vorrel {

template <class T>
struct TimedKey {
    float time = 0.0f;
    T value{};
    Ease ease = Ease::InOutSine; ///< Of the way here from the key before.
};

/// Values by rising time. Two keys with the same time make a cut.
template <class T>
using Keys = std::vector<TimedKey<T>>;

/// Holds the first and the last value outside the keys, of which there must be at least one.
template <class T>
T ValueAt(const Keys<T>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &TimedKey<T>::time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;
    const TimedKey<T>& last = next[-1];
    return last.value + (next->value - last.value) * Eased(next->ease, InverseLerp(last.time, next->time, time));
}

} // namespace vorrel
