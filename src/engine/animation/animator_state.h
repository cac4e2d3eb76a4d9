#pragma once

#include "engine/animation/animation_clip.h"

#include <optional>

namespace vorrel {

/// Plays the two clips whose thresholds lie around a float parameter, mixed and in the same phase.
struct BlendTree {
    enum class Pace {
        ClipLength,  ///< A cycle lasts as long as the mixed clips do.
        GroundSpeed, ///< Thresholds are the m/s that the clips were made for, and the rate keeps the feet planted.
        SquaredGroundSpeed, ///< The same, but the parameter holds the square of the speed.
    };

    struct Child {
        float threshold;
        ClipPtr clip;
    };

    std::string parameter;
    std::vector<Child> children; ///< By rising threshold. At a ground speed's pace, one at 0 keeps its own time.
    Pace pace = Pace::ClipLength;
};

/// Turns added on top of a state's pose, such as a lean. A parameter of -1..1 picks the clip's start..end.
struct AddedPose {
    std::string parameter;
    ClipPtr clip; ///< Only its rotations count.
};

struct AnimatorState {
    std::string name;
    ClipPtr clip; ///< Or a blend tree. With neither, the state holds the rest pose and lasts a second.
    BlendTree blend;
    std::optional<AddedPose> added;
};

/// A test of one parameter. Bools and triggers count as 0 or 1.
struct AnimatorCondition {
    enum class Test { Equals, Above, Below, Triggered };

    std::string parameter;
    Test test = Test::Equals;
    float value = 1.0f;
};

namespace when {

inline AnimatorCondition Equals(std::string parameter, int value)
{
    return {std::move(parameter), AnimatorCondition::Test::Equals, float(value)};
}

inline AnimatorCondition Is(std::string parameter)
{
    return Equals(std::move(parameter), 1);
}

inline AnimatorCondition IsNot(std::string parameter)
{
    return Equals(std::move(parameter), 0);
}

inline AnimatorCondition Above(std::string parameter, float value)
{
    return {std::move(parameter), AnimatorCondition::Test::Above, value};
}

inline AnimatorCondition Below(std::string parameter, float value)
{
    return {std::move(parameter), AnimatorCondition::Test::Below, value};
}

/// A trigger stays set until a transition uses it up.
inline AnimatorCondition Triggered(std::string parameter)
{
    return {std::move(parameter), AnimatorCondition::Test::Triggered};
}

} // namespace when

struct AnimatorTransition {
    std::string from; ///< Empty for any state; that leads into the playing state again only on a trigger.
    std::string to;
    std::vector<AnimatorCondition> conditions; ///< All must hold.
    float fade = 0.15f;                        ///< Seconds.
    float exitTime = 0.0f;                     ///< The normalised time that the state must have reached.
};

} // namespace vorrel
