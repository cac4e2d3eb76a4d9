/*
 * Builds an enemy's controller from its clips and puts timed events on clips. Event times come in
 * as parts of a clip and are stored in seconds, so a clip needs its final length first. "Move" is
 * the hub: a state held by a bool starts from it and returns when the bool clears, while "Hit" and
 * "Greet" start on a trigger and return after a set part of their clip.
 */
#include "content/creatures/rig/enemy_animation.h"

namespace vorrel {

void AddStrike(AnimationClip& clip, float from, float to, int parts)
{
    clip.events.push_back({"HitStart", parts, from * clip.length});
    clip.events.push_back({"HitEnd", 0, to * clip.length});
}

ClipPtr WithCues(const ClipPtr& clip, std::initializer_list<std::pair<const char*, float>> cues, bool keepsStrikes)
{
    // Works on a copy, because the clip is shared and its other users must not see the new events.
    AnimationClip cued = *clip;
    if (!keepsStrikes)
        cued.events.clear();
    for (const auto& [name, at] : cues)
        cued.events.push_back({name, 0, at * cued.length});
    // Kept strikes stand ahead of the new cues, so the list can be out of time order until here.
    std::ranges::sort(cued.events, {}, &AnimationEvent::time);
    return Share(std::move(cued));
}

ControllerPtr EnemyAnimation(const EnemyClips& clips)
{
    std::vector<AnimatorState> states{
        {.name = "Move", .blend = {"MoveSpeed", clips.gaits, BlendTree::Pace::SquaredGroundSpeed}}, {"Hit", clips.hit}};
    std::vector<AnimatorTransition> transitions{{"", "Hit", {when::Triggered("Hit")}, 0.04f},
                                                {.from = "Hit", .to = "Move", .exitTime = 0.75f}};

    const auto addWhile = [&](const std::string& state, const std::string& parameter, const ClipPtr& clip) {
        // A null clip adds neither the state nor its transitions.
        if (!clip)
            return;
        states.push_back({state, clip});
        transitions.push_back({"Move", state, {when::Is(parameter)}});
        transitions.push_back({state, "Move", {when::IsNot(parameter)}, 0.2f});
    };
    addWhile("Attack", "isAttacking", clips.attack);
    addWhile("Push", "Push", clips.push);
    addWhile("Dance", "Dance", clips.dance);
    for (const auto& [name, clip] : clips.moves)
        addWhile(name, name, clip);

    if (clips.greet) {
        states.push_back({"Greet", clips.greet});
        transitions.push_back({"", "Greet", {when::Triggered("Greet")}});
        transitions.push_back({.from = "Greet", .to = "Move", .exitTime = 0.9f});
    }
    return MakeController(states, transitions);
}

} // namespace vorrel
