#pragma once

#include "engine/animation/animator_state.h"

#include <string_view>

namespace vorrel {

/// A state machine of clips, with every name resolved. It never changes, so any number of animators can share it.
class AnimatorController {
public:
    static constexpr int none = -1;

    /// An object that some clip moves, and which parts of its pose.
    struct Target {
        std::string name;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    struct Motion {
        ClipPtr clip;
        float threshold = 0.0f;
        std::vector<int> targets; ///< One for each of the clip's tracks.
    };

    struct Condition {
        int parameter;
        AnimatorCondition::Test test;
        float value;
    };

    struct Transition {
        int to;
        std::vector<Condition> conditions;
        float fade;
        float exitTime;
    };

    struct State {
        std::string name;
        std::vector<Motion> motions; ///< Never empty.
        int blendParameter = none;
        BlendTree::Pace pace = BlendTree::Pace::ClipLength;
        Motion added;
        int addedParameter = none;
        std::vector<Transition> transitions;
    };

    /// It starts in the first state. Of the transitions that are possible the first in the list is taken.
    /// Throws std::invalid_argument when there is no state, or a transition names one that is not there.
    AnimatorController(const std::vector<AnimatorState>& stateList,
                       const std::vector<AnimatorTransition>& transitionList = {});

    const std::vector<State>& States() const { return states; }
    const std::vector<Target>& Targets() const { return targets; }
    const std::vector<std::string>& Parameters() const { return parameters; }

    /// `none` for an unknown name.
    int FindState(std::string_view name) const;

private:
    void AddState(const AnimatorState& description);
    void AddTransition(const AnimatorTransition& description);
    Motion Resolve(const ClipPtr& clip, float threshold = 0.0f);
    int ParameterIndex(const std::string& name);

    std::vector<State> states;
    std::vector<Target> targets;
    std::vector<std::string> parameters;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

inline ControllerPtr MakeController(const std::vector<AnimatorState>& states,
                                    const std::vector<AnimatorTransition>& transitions = {})
{
    return std::make_shared<const AnimatorController>(states, transitions);
}

} // namespace vorrel
