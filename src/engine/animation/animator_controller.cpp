/*
 * Compiles lists of states and transitions, which refer to each other by name, into states that
 * hold indices. States, animated targets and parameters each have a list, and an index is a place
 * in it. States are added before transitions, since a transition can only link states already
 * there.
 */
#include "engine/animation/animator_controller.h"

#include <stdexcept>

namespace vorrel {

AnimatorController::AnimatorController(const std::vector<AnimatorState>& stateList,
                                       const std::vector<AnimatorTransition>& transitionList)
{
    if (stateList.empty())
        throw std::invalid_argument("an animator controller needs a state");
    for (const AnimatorState& state : stateList)
        AddState(state);
    for (const AnimatorTransition& transition : transitionList)
        AddTransition(transition);
}

int AnimatorController::FindState(std::string_view name) const
{
    // If two states share a name, the first is found.
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? none : int(found - states.begin());
}

void AnimatorController::AddState(const AnimatorState& description)
{
    State state{.name = description.name, .pace = description.blend.pace};
    for (const BlendTree::Child& child : description.blend.children)
        state.motions.push_back(Resolve(child.clip, child.threshold));
    // Blend children take precedence over the plain clip. With neither, the state plays an empty
    // clip of the default length of 1 second, so exit times still work.
    if (state.motions.empty())
        state.motions.push_back(Resolve(description.clip ? description.clip : Share({})));
    else
        state.blendParameter = ParameterIndex(description.blend.parameter);

    if (description.added) {
        state.added = Resolve(description.added->clip);
        state.addedParameter = ParameterIndex(description.added->parameter);
    }
    states.push_back(std::move(state));
}

void AnimatorController::AddTransition(const AnimatorTransition& description)
{
    const bool isFromAny = description.from.empty();
    const int from = FindState(description.from);
    Transition transition{.to = FindState(description.to), .fade = description.fade, .exitTime = description.exitTime};
    // A misspelt state name fails here, at construction, and not while playing.
    if (transition.to == none || (from == none && !isFromAny))
        throw std::invalid_argument("no states for the transition from \"" + description.from + "\" to \"" +
                                    description.to + "\"");

    bool isTriggered = false;
    for (const AnimatorCondition& condition : description.conditions) {
        transition.conditions.push_back({ParameterIndex(condition.parameter), condition.test, condition.value});
        isTriggered |= condition.test == AnimatorCondition::Test::Triggered;
    }
    for (int state = 0; state < int(states.size()); ++state) {
        // A transition from any state is copied into each state. Its own target gets it only if a
        // trigger guards it, because the trigger is used up; a lasting condition would restart the
        // target again and again.
        if (isFromAny ? isTriggered || state != transition.to : state == from)
            states[state].transitions.push_back(transition);
    }
}

AnimatorController::Motion AnimatorController::Resolve(const ClipPtr& clip, float threshold)
{
    // The clip must not be null.
    Motion motion{clip, threshold};
    for (const AnimationTrack& track : clip->tracks) {
        auto target = std::ranges::find(targets, track.target, &Target::name);
        // Inserted at the end, so indices given out earlier stay right.
        if (target == targets.end())
            target = targets.insert(target, {track.target});
        // Flags add up over the clips: one clip that moves a target marks it as moving for the
        // whole controller.
        target->moves |= !track.position.IsEmpty();
        target->turns |= !track.rotation.IsEmpty();
        target->scales |= !track.scale.IsEmpty();
        motion.targets.push_back(int(target - targets.begin()));
    }
    return motion;
}

int AnimatorController::ParameterIndex(const std::string& name)
{
    auto found = std::ranges::find(parameters, name);
    // Parameters are numbered in the order they are first mentioned, and the animator lays out its
    // values in that order.
    if (found == parameters.end())
        found = parameters.insert(found, name);
    return int(found - parameters.begin());
}

} // namespace vorrel
