#pragma once

#include <array>

namespace vorrel {

/// The periods of the city's day.
enum class TimeState { Morning, Noon, AfterNoon, AfterSchool, Night };

namespace TimeStateExtend {

/// The hour at which the period starts; 0 for a value that is none.
constexpr float StartTime(TimeState state)
{
    constexpr std::array hours{7.0f, 12.0f, 13.0f, 16.0f, 18.0f};
    return std::size_t(state) < hours.size() ? hours[std::size_t(state)] : 0.0f;
}

/// Named by the design; nothing in the game calls it yet.
constexpr TimeState NextState(TimeState state)
{
    return state == TimeState::Night ? TimeState::Morning : TimeState(int(state) + 1);
}

} // namespace TimeStateExtend
} // namespace vorrel
